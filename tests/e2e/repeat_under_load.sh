#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs chosen end-to-end tests again and again while every core but one is kept busy
# (stress-ng), as on a loaded machine, and says how many runs of each passed. Not part of
# `make test`: it takes as long as its runs do.
#
#   repeat_under_load.sh [-n RUNS] [-b BUILD_DIR] [-o RESULTS_DIR] TEST_REGEX...
#
# Each TEST_REGEX picks tests by their CTest names (`ctest -N` lists them); every test it
# picks runs RUNS times (30), one run after the other. A sanitizer build (configured with
# -DSERPENT_SANITIZE=ON) runs with the settings of `make test-sanitize`. The output of each
# failed run, with the screenshots its test left, is kept under RESULTS_DIR
# (BUILD_DIR/repeat_under_load). Ends with status 1 when any run failed.
set -euo pipefail

runs=30
build=build
results=""
while getopts n:b:o: option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    o) results=$OPTARG ;;
    *)
      echo "usage: repeat_under_load.sh [-n RUNS] [-b BUILD_DIR] [-o RESULTS_DIR] TEST_REGEX..." >&2
      exit 2
      ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -eq 0 ] || ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: repeat_under_load.sh [-n RUNS] [-b BUILD_DIR] [-o RESULTS_DIR] TEST_REGEX..." >&2
  exit 2
fi
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests built in $build" >&2; exit 2; }
command -v stress-ng >/dev/null || { echo "stress-ng is missing (make deps)" >&2; exit 2; }
build=$(cd "$build" && pwd)
results=${results:-$build/repeat_under_load}
mkdir -p "$results"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

export QT_QPA_PLATFORM=offscreen
if grep -q '^SERPENT_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  # As `make test-sanitize` runs them.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0
  export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

tests=()
for pattern in "$@"; do
  while IFS= read -r name; do
    tests+=("$name")
  done < <(ctest --test-dir "$build" -N -R "$pattern" | sed -n 's/^ *Test *#[0-9]*: //p')
done
[ ${#tests[@]} -gt 0 ] || { echo "no test matches: $*" >&2; exit 2; }

# The folder a test leaves its screenshots and logs in: the last argument of its command.
output_folder() {
  ctest --test-dir "$build" -N -V -R "^$1\$" | sed -n 's/.*Test command: .* "\([^"]*\)"$/\1/p' | tail -n 1
}

busy=$(($(nproc) - 1))
[ "$busy" -ge 1 ] || busy=1
stress-ng --cpu "$busy" --timeout 24h --quiet &
stress_pid=$!
trap 'kill -TERM "$stress_pid" 2>/dev/null || true; wait "$stress_pid" 2>/dev/null || true' EXIT
echo "$(date -u +%H:%M:%S) $busy of $(nproc) cores kept busy; load before: $(uptime)"

any_failed=false
summary=()
for name in "${tests[@]}"; do
  passed=0
  for run in $(seq "$runs"); do
    log=$results/$name.run$run.log
    if ctest --test-dir "$build" -R "^$name\$" --output-on-failure >"$log" 2>&1 &&
      grep -q '100% tests passed' "$log"; then
      passed=$((passed + 1))
      rm -f "$log"
    else
      any_failed=true
      folder=$(output_folder "$name")
      [ -n "$folder" ] && [ -d "$folder" ] && cp -r "$folder" "$results/$name.run$run.files"
      echo "$(date -u +%H:%M:%S) $name: run $run failed: $(grep -m 1 'FAILED' "$log" || tail -n 1 "$log")"
    fi
  done
  line="$name: $passed/$runs passed ($(basename "$build")); load $(uptime | sed 's/.*load average: //')"
  summary+=("$line")
  echo "$(date -u +%H:%M:%S) $line"
done

echo "--- $(basename "$build"), $busy of $(nproc) cores busy"
printf '%s\n' "${summary[@]}"
! $any_failed
