#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the built Debian package: its control fields, the owners and modes of its files, its
# tree unpacked into a clean folder with dpkg -x (checked as an installed tree is), a stripped
# program, and lintian where it is installed.
#   check-package.sh PACKAGE.deb SOURCE_DIR WORK_DIR
set -uo pipefail

deb=$1
source_dir=$2
work=$3
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAIL: no package at $deb" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
[ "$(field Package)" = "jeu-du-serpent" ] || fail "package named '$(field Package)'"
[ "$(field Section)" = "games" ] || fail "package in section '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "built for '$(field Architecture)'"
# Each dependency by name, as dpkg-shlibdeps and the package's own list give them.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-comic-neue fonts-liberation; do
  grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

# The maintainer is named, at an address that reaches the project rather than a placeholder's.
maintainer=$(field Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] || fail "the maintainer is not 'Name <address>': $maintainer"
[[ ! "$maintainer" =~ @(example\.(org|com|net)|localhost|invalid|[^\>]*\.example)\> ]] ||
  fail "the maintainer's address is a placeholder: $maintainer"

# Every file and folder belongs to root, folders and the program are 0755, the rest 0644.
while read -r mode owner _size _date _time path; do
  [ "$owner" = "root/root" ] || fail "$path belongs to $owner"
  case "$mode" in
    d*) [ "$mode" = "drwxr-xr-x" ] || fail "folder $path has mode $mode" ;;
    *)
      if [ "$path" = "./usr/games/jeu-du-serpent" ]; then
        [ "$mode" = "-rwxr-xr-x" ] || fail "the program has mode $mode"
      else
        [ "$mode" = "-rw-r--r--" ] || fail "$path has mode $mode"
      fi
      ;;
  esac
done < <(dpkg-deb --contents "$deb")

# The tree, unpacked as dpkg would install it.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg -x could not unpack the package"
bash "$source_dir/tests/packaging/check_tree.sh" "$work/root" "$source_dir" "$version"
case $? in
  0) ;;
  77) echo "the unpacked tree was not checked: a checking tool is missing" >&2 ;;
  *) fail "the unpacked tree" ;;
esac
file -b "$work/root/usr/games/jeu-du-serpent" | grep -q ', stripped' || fail "the program is not stripped"

if command -v lintian >/dev/null 2>&1; then
  # Errors and warnings fail the package; informational tags are shown.
  lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
  status=$?
  cat "$work/lintian.log"
  [ "$status" -eq 0 ] || fail "lintian found errors or warnings"
else
  echo "lintian is not installed: the package was not linted" >&2
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed for $deb" >&2
  exit 1
fi
echo "$deb: fields, files, unpacked tree$(command -v lintian >/dev/null && echo ' and lintian') are in order"
