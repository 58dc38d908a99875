#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on an X server of its own (scripts/x-session.sh) with no window manager, on
# Qt's xcb platform: the program plays the manager itself where it needs one.
#   on_an_x_server.sh PROGRAM LOG_DIR [ARGUMENT...]
set -euo pipefail
program=$1 logs=$2
shift 2
mkdir -p "$logs"
unset X_WINDOW_MANAGER
# shellcheck source=../../../scripts/x-session.sh
source "$(dirname "$0")/../../../scripts/x-session.sh"
trap x_session_stop EXIT
x_session_start "$logs"
QT_QPA_PLATFORM=xcb "$program" "$@"
