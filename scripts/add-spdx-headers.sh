#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the licence's two SPDX lines (who holds the copyright, under which licence) at the head of
# every source file that lacks them, in its language's comment; a shebang or an XML declaration
# stays first. Files that take no comment (pictures, data, documents) are covered by .reuse/dep5.
# Changes only the files without the lines, so it can be run again at any time.
#   add-spdx-headers.sh [SOURCE_DIR]           adds the lines where they are missing
#   add-spdx-headers.sh --check [SOURCE_DIR]   changes nothing; lists each source file without
#                                              them, and each other file that .reuse/dep5 does
#                                              not cover, and exits 1 if there is one (a test
#                                              runs this)
set -euo pipefail

copyright="SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment a file's lines take, from its name: slashes (C, C++), hash (CMake, shell, make, desktop
# entries), xml, roff; nothing for a file that is not source.
comment_of() {
  case $1 in
    *.c | *.cpp | *.h | *.h.in) echo slashes ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | Makefile | .ci/run | *.desktop) echo hash ;;
    *.ui | *.xml | *.xml.in) echo xml ;;
    *.[1-8] | *.[1-8].in) echo roff ;;
    *) ;;
  esac
}

# The files of the tree: those git tracks or would track, else everything outside the build
# folders.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -type f -not -path './.git/*' -not -path './build*' -not -path './.cache/*' | sed 's|^\./||'
  fi
}

# Both lines stand within the file's first five.
has_lines() { head -n 5 "$1" | grep -qF "$licence" && head -n 5 "$1" | grep -qF "SPDX-FileCopyrightText:"; }

add_lines() {
  local file=$1 style=$2 first keep=0 head
  first=$(head -n 1 "$file")
  case $style in
    slashes) head="// $copyright"$'\n'"// $licence"$'\n' ;;
    hash)
      head="# $copyright"$'\n'"# $licence"$'\n'
      [[ "$first" == '#!'* ]] && keep=1
      ;;
    xml)
      head="<!-- $copyright -->"$'\n'"<!-- $licence -->"
      [[ "$first" == '<?xml'* ]] && keep=1
      ;;
    roff) head=".\\\" $copyright"$'\n'".\\\" $licence" ;;
  esac
  {
    [ "$keep" -eq 1 ] && printf '%s\n' "$first"
    printf '%s\n' "$head"
    tail -n +$((keep + 1)) "$file"
  } >"$file.spdx-new"
  # Written back in place, so that the file keeps its mode.
  cat "$file.spdx-new" >"$file"
  rm -f "$file.spdx-new"
}

# Whether .reuse/dep5 covers a file: a '*' in its Files patterns matches '/' too, as in [[ ]].
covered() {
  local pattern
  for pattern in "${covered_patterns[@]}"; do
    # shellcheck disable=SC2053
    [[ "$1" == $pattern ]] && return 0
  done
  return 1
}

# One function, read in full before it runs: the script may add the lines to this very file.
main() {
  check=0
  if [ "${1:-}" = "--check" ]; then
    check=1
    shift
  fi
  cd "${1:-$(dirname "$0")/..}"

  # The patterns of the Files fields of .reuse/dep5.
  covered_patterns=()
  if [ -f .reuse/dep5 ]; then
    read -ra covered_patterns <<<"$(awk '/^Files:/ { sub(/^Files:/, ""); files = 1; print; next }
                                        /^[^ ]/ { files = 0 }
                                        files && /^ / { print }' .reuse/dep5 | tr '\n' ' ')"
  fi

  missing=0
  while IFS= read -r file; do
    [ -f "$file" ] || continue
    style=$(comment_of "$file")
    if [ -z "$style" ]; then
      case $file in
        LICENSE | .reuse/dep5) ;;
        *)
          if [ "$check" -eq 1 ] && ! covered "$file"; then
            echo "neither a source file nor covered by .reuse/dep5: $file"
            missing=$((missing + 1))
          fi
          ;;
      esac
      continue
    fi
    has_lines "$file" && continue
    if [ "$check" -eq 1 ]; then
      echo "no SPDX lines: $file"
      missing=$((missing + 1))
    else
      add_lines "$file" "$style"
      echo "added: $file"
    fi
  done < <(list_files)

  if [ "$check" -eq 1 ]; then
    if [ "$missing" -ne 0 ]; then
      echo "FAILED: $missing file(s) without a licence stated; scripts/add-spdx-headers.sh adds the lines" \
        "to source files, .reuse/dep5 covers the others" >&2
      exit 1
    fi
    echo "Every source file carries its SPDX lines; .reuse/dep5 covers every other file."
  fi
}

main "$@"; exit
