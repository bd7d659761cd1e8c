#!/usr/bin/env bash
# The player's wait from a click on Play to the run's first floor ("Generated floor
# with" in the log), measured the same way for any build of the game, so that the
# Linux build and the Windows build under Wine can be compared in one sitting:
#   bash bench/play_wait.sh [ROUNDS] -- build/umbravale
#   bash bench/play_wait.sh [ROUNDS] -- wine /path/to/umbravale/umbravale.exe
# Starts its own virtual display. Prints each round's wait and their median.
set -euo pipefail

if [ "${1:-}" != --session ]; then
  rounds=3
  [ "${1:-}" != -- ] && { rounds=$1; shift; }
  [ "${1:-}" = -- ] && shift
  [ $# -gt 0 ] || { echo "usage: $0 [ROUNDS] -- COMMAND..." >&2; exit 2; }
  exec env ALSOFT_DRIVERS=null WINEDEBUG=-all xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --session "$rounds" "$@"
fi
shift
rounds=$1
shift

LOG=$(mktemp /tmp/play-wait.XXXXXX)
trap 'rm -f "$LOG"' EXIT
logged() { grep -c -- "$1" "$LOG" || true; }
click() { xdotool mousemove "$1" "$2"; sleep 0.05; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }

waits=()
for round in $(seq 1 "$rounds"); do
  : >"$LOG"
  "$@" --seed 28 >"$LOG" 2>&1 &
  pid=$!
  deadline=$((SECONDS + 300))
  while [ "$(logged "Loading map textures")" -lt 1 ] && [ $SECONDS -lt $deadline ]; do
    click 400 400; sleep 1
  done
  sleep 3
  # One click on the settled menu: the wait counts from it.
  clicked=$(date +%s.%N)
  click 1500 455
  while [ "$(logged "Generated floor with")" -lt 1 ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.05
  done
  arrived=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(logged "Generated floor with")" -ge 1 ] || { echo "round $round: no run within 300 s" >&2; exit 1; }
  wait_s=$(awk -v a="$clicked" -v b="$arrived" 'BEGIN { printf "%.2f", b - a }')
  echo "round $round: Play to the run $wait_s s"
  waits+=("$wait_s")
done
printf '%s\n' "${waits[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median: %.2f s\n", v[int((NR + 1) / 2)] }'
