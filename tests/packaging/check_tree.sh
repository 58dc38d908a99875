#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks an installed tree of the game, rooted at ROOT with everything under ROOT/usr: exactly
# the files a Debian game installs, each where the desktop looks for it and valid by the
# desktop's own tools.
#   check_tree.sh ROOT SOURCE_DIR VERSION
# Exits 0 when every check passes, 1 naming each one that fails, 77 when a checking tool is
# missing (scripts/install-deps.sh installs them all).
set -uo pipefail

root=$1
source_dir=$2
version=$3
usr="$root/usr"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli lexgrog man readelf dpkg-parsechangelog gzip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh brings it)" >&2
    exit 77
  fi
done

# The whole tree, and nothing beside it.
expected=(
  games/jeu-du-serpent
  share/applications/jeu-du-serpent.desktop
  share/doc/jeu-du-serpent/changelog.gz
  share/doc/jeu-du-serpent/copyright
  share/man/man6/jeu-du-serpent.6.gz
  share/man/fr/man6/jeu-du-serpent.6.gz
  share/metainfo/io.github.jeu_du_serpent.JeuDuSerpent.metainfo.xml
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/jeu-du-serpent.png")
done
actual=$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  fail "the installed files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$actual") | sed -n 's/^[<>]/  &/p' >&2
fi

# The program: an executable that finds its libraries on the system, not in a build tree.
program="$usr/games/jeu-du-serpent"
if [ -x "$program" ]; then
  runpath=$(readelf -d "$program" | grep -E 'R(UN)?PATH' || true)
  [ -z "$runpath" ] || fail "the program keeps a library search path: $runpath"
  # Nothing of the tests' or the benchmarks' support is linked in (a stripped program has no
  # symbols to read: the unstripped install of the build tree is where this looks).
  test_code=$(nm -C "$program" 2>/dev/null | grep -E 'test_support::|VirtualClock|VirtualModalLoop|probes::' || true)
  [ -z "$test_code" ] || fail "the program carries test or benchmark code: $(echo "$test_code" | head -3)"
else
  fail "no executable program at usr/games/jeu-du-serpent"
fi

# The menu entry, and the names it points to.
desktop="$usr/share/applications/jeu-du-serpent.desktop"
if [ -f "$desktop" ]; then
  if messages=$(desktop-file-validate "$desktop" 2>&1); then
    [ -z "$messages" ] || fail "desktop-file-validate has hints: $messages"
  else
    fail "desktop-file-validate: $messages"
  fi
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = "Jeu du Serpent" ] || fail "menu entry named '$(key Name)'"
  [ "$(key Categories)" = "Game;ArcadeGame;" ] || fail "menu entry in '$(key Categories)'"
  [ -n "$(key Comment)" ] || fail "menu entry without a comment"
  [ -x "$usr/games/$(key Exec)" ] || fail "the entry starts '$(key Exec)', which is not in usr/games"
  [ "$(key StartupWMClass)" = "Jeu du Serpent" ] || fail "the entry expects the window class '$(key StartupWMClass)'"
  for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$(key Icon).png"
    if [ ! -f "$icon" ]; then
      fail "no $(key Icon) icon at ${size}x${size}"
    elif ! cmp -s "$icon" "$source_dir/packaging/icons/hicolor/${size}x${size}/apps/jeu-du-serpent.png"; then
      fail "the ${size}x${size} icon is not the committed one"
    fi
  done
fi

# The metainfo, alone and with the entry and icons it names.
metainfo="$usr/share/metainfo/io.github.jeu_du_serpent.JeuDuSerpent.metainfo.xml"
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$root.appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$root.appstream.log")"
  appstreamcli validate-tree --no-net "$root" >"$root.appstream-tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$root.appstream-tree.log")"
  grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo" ||
    fail "the metainfo names no release $version with its date"
fi

# The manual pages, English and French: section 6, a name line for whatis, and no warnings when
# formatted; `man -L` finds each in its language. The French one says what the English one says,
# heading by heading and entry by entry.
for language in en fr; do
  if [ "$language" = en ]; then page="$usr/share/man/man6/jeu-du-serpent.6.gz"; else page="$usr/share/man/$language/man6/jeu-du-serpent.6.gz"; fi
  [ -f "$page" ] || continue
  gzip -t "$page" || fail "the $language manual page is not a sound gzip file"
  whatis=$(lexgrog "$page" 2>&1)
  [[ "$whatis" == *'"jeu-du-serpent - '* ]] || fail "lexgrog finds no name line in the $language page: $whatis"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports on the $language page: $warnings"
  zcat "$page" | grep -q "^\.TH JEU-DU-SERPENT 6 " || fail "the $language manual page is not in section 6"
  zcat "$page" | grep -q "Jeu du Serpent $version" || fail "the $language manual page does not name version $version"
  found=$(MANPATH="$usr/share/man" man -L "$language" -w jeu-du-serpent 2>&1)
  [ "$found" = "$page" ] || fail "man -L $language finds '$found', not $page"
done
english="$usr/share/man/man6/jeu-du-serpent.6.gz" french="$usr/share/man/fr/man6/jeu-du-serpent.6.gz"
if [ -f "$english" ] && [ -f "$french" ]; then
  zcat "$french" | grep -q '^\.SH NOM$' || fail "the French manual page has no NOM heading"
  for request in '\.SH' '\.TP'; do
    [ "$(zcat "$english" | grep -c "^$request")" = "$(zcat "$french" | grep -c "^$request")" ] ||
      fail "the French manual page has not as many $request as the English one: translate what changed"
  done
fi

# The changelog names the version installed.
changelog="$usr/share/doc/jeu-du-serpent/changelog.gz"
if [ -f "$changelog" ]; then
  logged=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1)
  [ "$logged" = "$version" ] || fail "the changelog's latest version is '$logged', not $version"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed in $root" >&2
  exit 1
fi
echo "the tree in $root is complete and valid"
