#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark table (`make bench`): the micro-benchmarks, then the whole-process figures of the
# game (its instrumented build, jeu-du-serpent-probes) against the floor (serpent-floor, the
# smallest Qt program of the same shape), run alternately under an X server of the script's own.
#   bench/table.sh [BUILD_DIR]          (BUILD_DIR defaults to build)
# Settings, from the environment:
#   ROUNDS (10)          rounds; each runs the game and the floor once per measurement, the one
#                        first in odd rounds, the other in even ones
#   IDLE_SECONDS (10)    how long the idle CPU and wake-ups are counted
#   TICKS_200 (30)       ticks counted at 200 ms per tick run
#   TICKS_20 (300)       ticks counted at 20 ms per tick run
#   LOADERS (cores - 1)  busy processes loading the other cores in the loaded tick runs
#   MICRO_REPETITIONS (5) repetitions of each micro-benchmark
#   MICRO_MIN_TIME       Google Benchmark's least time per repetition, in seconds (its own: 0.5)
#   BENCH_DISPLAY        the X display to start (default: the first free one from :160)
#   START_ONLY (0)       1: only the start, idle and memory figures (no micro-benchmarks, no ticks)
#   TABLE_FILE           also write everything printed to this file (the stored full table)
# Every figure is given as the median over the rounds with the range (min-max) beside it; the
# ratios game/floor are taken round by round, then their median and range.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=../scripts/x-session.sh
source scripts/x-session.sh

build=${1:-build}
rounds=${ROUNDS:-10}
idle_seconds=${IDLE_SECONDS:-10}
ticks_200=${TICKS_200:-30}
ticks_20=${TICKS_20:-300}
loaders=${LOADERS:-$(($(nproc) > 1 ? $(nproc) - 1 : 1))}
micro_repetitions=${MICRO_REPETITIONS:-5}
micro_min_time=${MICRO_MIN_TIME:-}
start_only=${START_ONLY:-0}
if [ -n "${TABLE_FILE:-}" ]; then
  exec > >(tee "$TABLE_FILE")
fi

game=$build/bench/jeu-du-serpent-probes
floor=$build/bench/serpent-floor
stamp=$build/bench/serpent-exec-stamp
programs=("$game" "$floor" "$stamp")
[ "${START_ONLY:-0}" = 1 ] || programs+=("$build/bench/model_bench" "$build/bench/best_scores_bench" "$build/bench/grid_bench" "$build/bench/document_file_bench")
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "bench: $program is missing (build the tree first: make build)" >&2; exit 1; }
done

work=$(mktemp -d)
results=$work/results
: >"$results"
program_pid=""
loader_pids=()

stop_loaders() {
  if [ ${#loader_pids[@]} -gt 0 ]; then
    kill "${loader_pids[@]}" 2>/dev/null || true
    wait "${loader_pids[@]}" 2>/dev/null || true
  fi
  loader_pids=()
}
cleanup() {
  stop_loaders
  if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
  x_session_stop
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "bench: $*" >&2
  exit 1
}

# ---- The X server ---------------------------------------------------------------------------

X_DISPLAY=${BENCH_DISPLAY:-} x_session_start "$work"
export QT_QPA_PLATFORM=xcb  # the whole-process figures are taken on the X server, whatever the caller's

# ---- Helpers --------------------------------------------------------------------------------

# The last value of a probe in a log ("probe NAME VALUE").
probe() { awk -v name="$2" '$1 == "probe" && $2 == name { value = $3 } END { print value }' "$1"; }

# Waits until the log has the probe, the program still running; deadline in seconds.
wait_probe() {
  local log=$1 name=$2 deadline=$((SECONDS + $3))
  until grep -q "^probe $name " "$log"; do
    kill -0 "$program_pid" 2>/dev/null || fail "$(basename "$4") ended before '$name': $(tail -5 "$log")"
    [ $SECONDS -lt $deadline ] || fail "$(basename "$4") gave no '$name' within $3 s"
    sleep 0.02
  done
}

# CPU time (ns) and context switches (voluntary and not) of every thread of a process.
counters() {
  local pid=$1 task cpu=0 switches=0 run
  for task in /proc/"$pid"/task/*; do
    read -r run _ <"$task/schedstat" || continue
    cpu=$((cpu + run))
    switches=$((switches + $(awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }' "$task/status")))
  done
  echo "$cpu $switches"
}

record() { echo "$1 $2 $3 $4" >>"$results"; }  # measure, program, round, value

name_of() { [ "$1" = "$game" ] && echo game || echo floor; }

# Starts the program through the exec stamp, stays with it through its first paint and
# IDLE_SECONDS of idling, and records first paint, idle CPU, wake-ups and peak RSS.
idle_run() {
  local program=$1 round=$2 who log
  who=$(name_of "$program")
  log=$work/$who-idle-$round.log
  "$stamp" "$program" >/dev/null 2>"$log" &
  program_pid=$!
  wait_probe "$log" first-paint 30 "$program"
  local exec first
  exec=$(probe "$log" exec)
  first=$(probe "$log" first-paint)
  record first-paint-ms "$who" "$round" "$(awk -v a="$exec" -v b="$first" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')"
  record first-paint-cpu-ms "$who" "$round" "$(awk -v c="$(probe "$log" first-paint-cpu-ns)" 'BEGIN { printf "%.2f", c / 1e6 }')"
  sleep 1  # the start settles
  local before after start=$EPOCHREALTIME
  before=$(counters "$program_pid")
  sleep "$idle_seconds"
  after=$(counters "$program_pid")
  local elapsed
  elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
  read -r cpu0 switches0 <<<"$before"
  read -r cpu1 switches1 <<<"$after"
  record idle-cpu-percent "$who" "$round" "$(awk -v c=$((cpu1 - cpu0)) -v t="$elapsed" 'BEGIN { printf "%.4f", c / 1e7 / t }')"
  record idle-wakeups-per-s "$who" "$round" "$(awk -v s=$((switches1 - switches0)) -v t="$elapsed" 'BEGIN { printf "%.2f", s / t }')"
  record peak-rss-mb "$who" "$round" "$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$program_pid/status")"
  kill -TERM "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# One start of the game to its first paint, with the data folder given: what reading the table
# of best scores at start costs. Records "startup-WHICH" (stored or none).
startup_run() {
  local which=$1 round=$2 data_home=$3 log=$work/game-startup-$1-$2.log
  XDG_DATA_HOME=$data_home "$stamp" "$game" >/dev/null 2>"$log" &
  program_pid=$!
  wait_probe "$log" first-paint 30 "$game"
  record "startup-$which" game "$round" \
    "$(awk -v a="$(probe "$log" exec)" -v b="$(probe "$log" first-paint)" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')"
  kill -TERM "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# "Nouvelle partie" chosen a second and a half after the start, as a player would once the board
# is up: the time until the countdown's first frame is on the screen. Records "countdown-ms".
countdown_run() {
  local round=$1 log=$work/game-countdown-$1.log
  SERPENT_PROBE_COUNTDOWN=1500 "$game" >/dev/null 2>"$log" &
  program_pid=$!
  wait_probe "$log" countdown-paint 30 "$game"
  record countdown-ms game "$round" \
    "$(awk -v a="$(probe "$log" new-game)" -v b="$(probe "$log" countdown-paint)" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')"
  kill -TERM "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# A run of ticks: TICKS_200 at 200 ms then TICKS_20 at 20 ms, on an idle machine or with the
# other cores loaded; records the deviations of the tick periods and the peak RSS in play.
tick_run() {
  local program=$1 round=$2 load=$3 who log
  who=$(name_of "$program")
  log=$work/$who-ticks-$load-$round.log
  if [ "$load" = loaded ]; then
    for _ in $(seq "$loaders"); do
      (while :; do :; done) &
      loader_pids+=($!)
    done
  fi
  SERPENT_PROBE_TICKS="200x$ticks_200,20x$ticks_20" "$program" >/dev/null 2>"$log" &
  program_pid=$!
  local deadline=$((SECONDS + 30 + (200 * ticks_200 + 20 * ticks_20) / 500))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$(basename "$program") did not finish its ticks"
    sleep 0.1
  done
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  stop_loaders
  [ "$status" -eq 0 ] || fail "$(basename "$program") ended with status $status: $(tail -5 "$log")"
  local period
  for period in 200 20; do
    # The deviation of each period from its interval, in ms: mean, p50, p99 and max.
    awk -v name="tick-$period" '$1 == "probe" && $2 == name { print $3 }' "$log" |
      awk -v period="$period" 'NR > 1 { d = ($1 - last) / 1e6 - period; print (d < 0 ? -d : d) } { last = $1 }' |
      sort -g >"$work/deviations"
    local count
    count=$(wc -l <"$work/deviations")
    [ "$count" -gt 0 ] || fail "$(basename "$program") gave no ticks at $period ms"
    cat "$work/deviations" >>"$work/all-$who-$period-$load"
    record "tick-$period-$load-mean-ms" "$who" "$round" "$(awk '{ s += $1 } END { printf "%.3f", s / NR }' "$work/deviations")"
    record "tick-$period-$load-p50-ms" "$who" "$round" "$(percentile 50 "$work/deviations")"
    record "tick-$period-$load-p99-ms" "$who" "$round" "$(percentile 99 "$work/deviations")"
    record "tick-$period-$load-max-ms" "$who" "$round" "$(tail -1 "$work/deviations")"
  done
  if [ "$load" = idle ]; then
    record peak-rss-in-play-mb "$who" "$round" "$(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(probe "$log" peak-rss-kb)")"
  fi
}

# The nearest-rank percentile of a sorted file of numbers.
percentile() {
  awk -v q="$1" '{ v[NR] = $1 } END { r = int((q * NR + 99) / 100); if (r < 1) r = 1; printf "%.3f", v[r] }' "$2"
}

# ---- Micro-benchmarks -----------------------------------------------------------------------

echo "Jeu du Serpent: benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(nproc) cores, $(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
micro() {
  "$build/bench/$1" --benchmark_repetitions="$micro_repetitions" ${micro_min_time:+--benchmark_min_time=$micro_min_time} \
    --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"$/ { gsub(/"/, "", $1); print $1, $4, $5, $11, $9 }'
}
if [ "$start_only" != 1 ]; then
echo "micro-benchmarks, $micro_repetitions repetitions: median (min-max)"
{
  micro model_bench
  micro best_scores_bench
  QT_QPA_PLATFORM=offscreen micro grid_bench
  micro document_file_bench
} >"$work/micro"
grep -q ' true$' "$work/micro" && fail "a micro-benchmark stopped with an error: run it alone to see it"
awk '
  function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
  {
    if (!($1 in count)) order[++names] = $1
    values[$1, ++count[$1]] = $2; unit[$1] = $3; allocs[$1] = $4
  }
  END {
    target["BM_TickModelWork/400"] = "<= 5 us"
    target["BM_RepaintGrid/3"] = "<= 120 us"
    target["BM_RepaintGrid/400"] = "<= 250 us"
    target["BM_TimerTick/400"] = "0 allocations"
    printf "  %-22s %12s  %-24s %11s   %s\n", "benchmark", "median", "(min-max)", "allocations", "target"
    for (k = 1; k <= names; k++) {
      name = order[k]; n = count[name]
      for (i = 1; i <= n; i++) a[i] = values[name, i]
      sort(a, n)
      median = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      printf "  %-22s %9.4g %-2s  %-24s %11.4g   %s\n", name, median, unit[name], sprintf("(%.4g-%.4g)", a[1], a[n]), allocs[name], target[name]
    }
  }' "$work/micro"
echo
fi

# ---- Whole-process rounds -------------------------------------------------------------------

echo "whole process: $rounds rounds under Xvfb $DISPLAY, game and floor alternately"
# One start of each, not counted: the first start after a build reads everything from disk.
for program in "$game" "$floor"; do
  "$stamp" "$program" >/dev/null 2>"$work/warm-up.log" &
  program_pid=$!
  wait_probe "$work/warm-up.log" first-paint 30 "$program"
  kill -TERM "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
done

# A data folder with a full table of best scores, and one with none.
mkdir -p "$work/stored/jeu-du-serpent" "$work/none"
printf 'Maximilienne-Él 2400\r\nZoé 1200\r\nJean Paul 640\r\nAnne 310\r\nBob 20' >"$work/stored/jeu-du-serpent/scores"

for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then order=("$game" "$floor"); else order=("$floor" "$game"); fi
  if [ $((round % 2)) -eq 1 ]; then tables=(stored none); else tables=(none stored); fi
  [ -t 2 ] && printf '  round %d/%d\r' "$round" "$rounds" >&2
  # Each measured start comes after the same two: the game's starts with a stored table and
  # without. A start right after a start is quicker than one after a program's idling (some 10 %,
  # whichever program), so the one measured after the other's idling lost out.
  for program in "${order[@]}"; do
    for which in "${tables[@]}"; do startup_run "$which" "$round-$(name_of "$program")" "$work/$which"; done
    idle_run "$program" "$round"
  done
  countdown_run "$round"
  [ "$start_only" = 1 ] && continue
  for load in idle loaded; do
    for program in "${order[@]}"; do tick_run "$program" "$round" "$load"; done
  done
done
[ -t 2 ] && printf '%*s\r' 30 '' >&2

# ---- The table ------------------------------------------------------------------------------

# Round by round, the two start-up figures of the game and of the floor, and their ratio.
echo "first paint round by round (ms): game, floor, game/floor; processor time by then (ms), the same"
awk '
  $1 == "first-paint-ms" { wall[$2, $3] = $4; last = $3 > last ? $3 : last }
  $1 == "first-paint-cpu-ms" { cpu[$2, $3] = $4 }
  END {
    printf "  %5s %-6s %9s %9s %7s   %9s %9s %7s\n", "round", "first", "game", "floor", "ratio", "game cpu", "floor cpu", "ratio"
    for (r = 1; r <= last; r++) {
      first = r % 2 ? "game" : "floor"
      wallRatio = wall["floor", r] > 0 ? wall["game", r] / wall["floor", r] : 0
      cpuRatio = cpu["floor", r] > 0 ? cpu["game", r] / cpu["floor", r] : 0
      printf "  %5d %-6s %9.2f %9.2f %7.3f   %9.2f %9.2f %7.3f\n", r, first, wall["game", r], wall["floor", r], wallRatio,
        cpu["game", r], cpu["floor", r], cpuRatio
    }
  }' "$results"
echo

# The p99 of every tick of every round together, for each program, period and load.
for file in "$work"/all-*; do
  [ -e "$file" ] || continue  # no tick runs
  IFS=- read -r _ who period load <<<"$(basename "$file")"  # all-WHO-PERIOD-LOAD
  sort -g "$file" >"$work/sorted"
  record "tick-$period-$load-p99-all-rounds-ms" "$who" 0 "$(percentile 99 "$work/sorted")"
done

awk -v rounds="$rounds" -v start_only="$start_only" '
  function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
  function median(a, n) { return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  function figure(v) { return v >= 100 ? sprintf("%.0f", v) : v >= 10 ? sprintf("%.1f", v) : sprintf("%.3g", v) }
  # "median (min-max)" of the values of one measure and program.
  function summary(m, who,   n, i, a) {
    n = 0
    for (i = 1; i <= count[m, who]; i++) a[++n] = value[m, who, i]
    if (n == 0) return "-"
    sort(a, n)
    return n == 1 ? figure(a[1]) : sprintf("%s (%s-%s)", figure(median(a, n)), figure(a[1]), figure(a[n]))
  }
  function ratios(m,   n, i, a, g, f) {
    n = 0
    for (i = 1; i <= count[m, "game"]; i++) {
      g = value[m, "game", i]; f = floorIn[m, roundOf[m, "game", i]]
      if (f != "" && f > 0) a[++n] = g / f
    }
    if (n == 0) return "-"
    sort(a, n)
    return n == 1 ? sprintf("%.2f", a[1]) : sprintf("%.2f (%.2f-%.2f)", median(a, n), a[1], a[n])
  }
  {
    m = $1; who = $2
    i = ++count[m, who]; value[m, who, i] = $4; roundOf[m, who, i] = $3
    if (who == "floor") floorIn[m, $3] = $4
  }
  function row(m, name, target) {
    printf "  %-46s %-22s %-22s %-18s %s\n", name, summary(m, "game"), summary(m, "floor"), ratios(m), target
  }
  END {
    printf "  %-46s %-22s %-22s %-18s %s\n", "figure", "game", "floor", "game/floor", "target"
    row("first-paint-ms", "first paint after exec (ms)", "<= 1.05 x floor")
    row("first-paint-cpu-ms", "  processor time by then (ms)", "<= 1.05 x floor")
    # The game alone, with a stored table of best scores against none, round by round.
    n = 0
    for (i = 1; i <= count["startup-stored", "game"]; i++) {
      r = roundOf["startup-stored", "game", i]
      for (j = 1; j <= count["startup-none", "game"]; j++) {
        if (roundOf["startup-none", "game", j] == r && value["startup-none", "game", j] > 0) {
          sr[++n] = value["startup-stored", "game", i] / value["startup-none", "game", j]
        }
      }
    }
    if (n > 0) sort(sr, n)
    printf "  %-46s %-22s %-22s %-18s %s\n", "  with a stored best-score table / none (ms)", summary("startup-stored", "game"),
      summary("startup-none", "game"), n == 0 ? "-" : n == 1 ? sprintf("%.2f", sr[1]) : sprintf("%.2f (%.2f-%.2f)", median(sr, n), sr[1], sr[n]),
      "stored/none <= 1.05"
    row("countdown-ms", "countdown shown after Nouvelle partie (ms)", "")
    row("peak-rss-mb", "peak RSS, started and idle (MB)", "<= 1.05 x floor")
    row("peak-rss-in-play-mb", "peak RSS after the tick runs (MB)", "")
    row("idle-cpu-percent", "idle CPU (% of a core)", "")
    row("idle-wakeups-per-s", "idle wake-ups per second", "game: 0")
    if (start_only == 1) exit
    split("200 20", periods, " "); split("idle loaded", loads, " "); split("mean p50 p99 p99-all-rounds max", stats, " ")
    for (i = 1; i <= 2; i++) for (j = 1; j <= 2; j++) for (k = 1; k <= 5; k++) {
      stat = stats[k]; target = ""
      if (stat ~ /^p99/) target = loads[j] == "idle" ? "<= 1 ms" : "<= 2.5 ms"
      if (stat == "p99-all-rounds") stat = "p99 of all ticks"
      row("tick-" periods[i] "-" loads[j] "-" stats[k] "-ms", sprintf("tick %s ms %s, %s deviation (ms)", periods[i], loads[j], stat), target)
    }
  }' "$results"
