#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game is GPL-3.0-or-later everywhere it says so: the full text beside the code is the GNU
# GPL version 3 as Debian ships it, the package's copyright file is machine-readable and gives
# every file that licence with its standard notice, and the metainfo names it to software centres.
#   check_licence.sh SOURCE_DIR
# Exits 0 when it all agrees, 1 naming what does not, 77 without Debian's copy of the licence.
set -uo pipefail
source_dir=$1
cd "$source_dir"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

gpl=/usr/share/common-licenses/GPL-3
if [ ! -f "$gpl" ]; then
  echo "SKIP: $gpl is not there to compare with" >&2
  exit 77
fi
cmp -s LICENSE "$gpl" || fail "LICENSE is not the text of $gpl"

copyright=packaging/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$copyright is not in the machine-readable format"
# The paragraphs, one per record: Files: * with its licence, and the licence's own paragraph.
files_licence=$(awk -v RS= '/(^|\n)Files: \*(\n|$)/' "$copyright" | sed -n 's/^License: //p')
[ "$files_licence" = "GPL-3.0+" ] || fail "Files: * is under '$files_licence', not GPL-3.0+"
notice=$(awk -v RS= '/^License: GPL-3\.0\+\n/' "$copyright")
[ -n "$notice" ] || fail "$copyright has no paragraph with the text of GPL-3.0+"
grep -q 'either version 3 of the License, or' <<<"$notice" && grep -q '(at your option) any later version' <<<"$notice" ||
  fail "the GPL-3.0+ notice does not grant any later version"
grep -qF '"/usr/share/common-licenses/GPL-3"' <<<"$notice" || fail "the notice does not point to $gpl"
! grep -qi 'all rights reserved' "$copyright" || fail "$copyright still reserves all rights"

metainfo=packaging/io.github.jeu_du_serpent.JeuDuSerpent.metainfo.xml.in
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo names $(grep -o '<project_license>[^<]*' "$metainfo" | sed 's/.*>//'), not GPL-3.0-or-later"

grep -q '^License: GPL-3.0-or-later$' .reuse/dep5 || fail ".reuse/dep5 gives its files another licence"

if [ "$failures" -ne 0 ]; then
  echo "$failures licence check(s) failed" >&2
  exit 1
fi
echo "LICENSE, the copyright file, the metainfo and .reuse/dep5 all say GPL-3.0-or-later"
