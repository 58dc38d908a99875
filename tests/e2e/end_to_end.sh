# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start of every end-to-end test, sourced before anything else: the program it plays and the
# folder it keeps its logs and screenshots in, the first two of its arguments (game=$1, logs=$2,
# and $shots the same folder), that folder emptied of an earlier run's logs, screenshots, notes
# and data. The arguments after them are the test's own: $3 and on.
# shellcheck shell=bash disable=SC2034 # game, logs and shots are the sourcing test's
game=${1:?usage: TEST GAME LOG_DIR [ARGUMENT...]}
logs=${2:?usage: TEST GAME LOG_DIR [ARGUMENT...]}
shots=$logs
mkdir -p "$logs"
rm -rf "$logs"/*.png "$logs"/*.log "$logs"/*.txt "$logs"/*.sh "$logs/data"
