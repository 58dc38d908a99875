#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built game into a temporary prefix with `cmake --install` and checks the tree.
#   install_test.sh BUILD_DIR SOURCE_DIR VERSION WORK_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
version=$3
work=$4

rm -rf "$work"
mkdir -p "$work"
if ! cmake --install "$build_dir" --prefix "$work/root/usr" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  exit 1
fi
exec bash "$(dirname "$0")/check_tree.sh" "$work/root" "$source_dir" "$version"
