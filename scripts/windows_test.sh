#!/usr/bin/env bash
# Proves the Windows release under Wine, on a virtual X display: unpacks
# build-windows/umbravale-windows-x64.zip into a folder whose name is not ASCII,
# starts umbravale.exe, waits for the main menu, presses Play, waits for the run,
# walks, pauses, leaves to the menu and quits. Fails unless the game exited
# cleanly, logged its usual lines, kept its settings under the Wine user's AppData
# and drew a run that is not blank; then, with Mesa offering OpenGL 1.1 only, that
# the game says so in a message box and exits with status 1.
#
#   bash scripts/windows_test.sh [ZIP]
#
# The Wine prefix is made once and kept (UMBRAVALE_WINEPREFIX, default beside the
# Windows libraries' prefix). Pictures and logs land in build-windows/wine-test/.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -eq 0 ]; then
  DEFAULT_CACHE=/var/cache/umbravale-windows
else
  DEFAULT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/umbravale-windows
fi
CACHE=${UMBRAVALE_WINDOWS_CACHE:-$DEFAULT_CACHE}
export WINEPREFIX=${UMBRAVALE_WINEPREFIX:-$CACHE/wine}
export WINEARCH=win64 WINEDEBUG=-all ALSOFT_DRIVERS=null LANG=C.UTF-8 LC_ALL=C.UTF-8
# No crash dialog that would wait for a click: a crash ends the process.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"

if [ "${1:-}" != --session ]; then
  ZIP=${1:-$ROOT/build-windows/umbravale-windows-x64.zip}
  [ -f "$ZIP" ] || { echo "No $ZIP: run scripts/windows.sh first" >&2; exit 1; }
  OUT=$ROOT/build-windows/wine-test
  rm -rf "$OUT" && mkdir -p "$OUT"
  WORK=$(mktemp -d /tmp/umbravale-wine.XXXXXX)
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WORK"' EXIT
  # A player's folder with a name outside ASCII.
  mkdir -p "$WORK/Zoë"
  unzip -q "$ZIP" -d "$WORK/Zoë"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
  fi
  export UMBRAVALE_GAME="$WORK/Zoë/umbravale" UMBRAVALE_OUT="$OUT"
  xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --session
  exit $?
fi

# --- Inside the virtual display ------------------------------------------------
GAME=$UMBRAVALE_GAME
OUT=$UMBRAVALE_OUT
APPDATA_DIR=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming 2>/dev/null | grep -v /Public/ | head -n 1)
[ -n "$APPDATA_DIR" ] || { echo "FAIL: the Wine prefix has no user AppData folder" >&2; exit 1; }
SETTINGS_DIR="$APPDATA_DIR/Umbravale"
rm -rf "$SETTINGS_DIR"

STDOUT=$OUT/stdout.log
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# What the game logged: its standard output, or its log file when it had none.
log() { cat "$STDOUT" "$SETTINGS_DIR/umbravale.log" 2>/dev/null || true; }
logged() { log | grep -c -- "$1" || true; }
now() { date +%s.%N; }

click() {
  xdotool mousemove "$1" "$2"; sleep 0.1
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.1
}
# Keys held for several frames: a software-rendered frame can be slow.
press() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.2; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
# Repeats ACTION every second until TEXT has been logged COUNT times, for at most
# TIMEOUT seconds; fails the test and stops otherwise.
until_logged() {
  local text=$1 count=$2 timeout=$3 action=$4 start
  start=$(date +%s)
  while [ "$(logged "$text")" -lt "$count" ]; do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      fail "the game ended while waiting for \"$text\""; finish
    fi
    if [ $(($(date +%s) - start)) -ge "$timeout" ]; then
      fail "\"$text\" was not logged within ${timeout}s"; finish
    fi
    eval "$action"
    sleep 1
  done
}
shot() { import -window root "$OUT/$1.png"; }
# Spread of a picture's grey levels, 0 for a single colour.
spread() { identify -format "%[fx:standard_deviation]" "$1"; }

finish() {
  if kill -0 "$GAME_PID" 2>/dev/null; then
    fail "the game was still running at the end"
    kill "$GAME_PID" 2>/dev/null || true
  fi
  log >"$OUT/game.log"
  cp "$SETTINGS_DIR/GameData.json" "$OUT/" 2>/dev/null || true
  if [ "$failures" -eq 0 ]; then
    echo "PASS: the Windows build ran under Wine (log and pictures in $OUT)"
    exit 0
  fi
  echo "--- the game's log:" >&2
  tail -n 40 "$OUT/game.log" >&2
  exit 1
}

cd "$GAME"
started=$(now)
wine ./umbravale.exe --seed 28 >"$STDOUT" 2>&1 &
GAME_PID=$!

# The splash, skipped by clicks, then the main menu.
until_logged "Loading map textures" 1 240 "click 400 400"
menu_seen=$(now)
sleep 2
shot 1-menu

# Play, until the run has generated its floor.
play_clicked=$(now)
until_logged "Generated floor with" 1 300 "click 1500 455"
run_seen=$(now)
sleep 3

# Walk: down, then right, then up.
hold s 1; hold d 1; hold z 1
sleep 1
shot 2-run
contrast=$(spread "$OUT/2-run.png")
awk -v c="$contrast" 'BEGIN { exit !(c > 0.02) }' || fail "the run's picture is blank (spread $contrast)"

# Pause, then leave the run for the main menu through the pause menu.
press Escape
sleep 2
shot 3-pause
until_logged "Loading map textures" 2 120 "click 952 610"
sleep 3
shot 4-menu-again

# Quit from the main menu.
click 1500 860
for _ in $(seq 1 60); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 1; done
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"

# The log: every timestamped line as the Linux build writes them, no fault.
log >"$OUT/game.log"
stamped=$(grep -cE '^\[[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}\.[0-9]{1,2}\.[0-9]{1,2}\] .*(Info|Success|Warning|Error): ' "$OUT/game.log" || true)
[ "$stamped" -ge 3 ] || fail "only $stamped timestamped log lines"
for bad in "Fatal" "Error: " "Unhandled exception" "page fault" "wine: "; do
  [ "$(logged "$bad")" -eq 0 ] || fail "the log holds \"$bad\": $(log | grep -m1 -- "$bad")"
done
[ "$(logged "Run seed: 28")" -ge 1 ] || fail "the run's seed was not logged"

# The settings, under the Wine user's AppData.
if [ -f "$SETTINGS_DIR/GameData.json" ]; then
  python3 -m json.tool "$SETTINGS_DIR/GameData.json" >/dev/null || fail "the settings file is not JSON"
  [ "$(logged 'Settings: C:\\users\\')" -ge 1 ] || fail "the settings file was not announced in the user's folder"
else
  fail "no settings file in $SETTINGS_DIR"
fi

# Without an OpenGL 2.1 driver (Mesa told to offer 1.1): a message box that says
# so, and exit status 1 once it is closed.
NOGL=$OUT/no-opengl.log
MESA_GL_VERSION_OVERRIDE=1.1 wine ./umbravale.exe --seed 28 >"$NOGL" 2>&1 &
nogl_pid=$!
box=""
for _ in $(seq 1 60); do
  grep -q "needs OpenGL 2.1" "$NOGL" && box=$(xdotool search --name "^Umbravale$" 2>/dev/null | head -n 1) && [ -n "$box" ] && break
  kill -0 "$nogl_pid" 2>/dev/null || break
  sleep 1
done
if [ -n "$box" ]; then
  sleep 1
  shot 5-no-opengl
  xdotool key Return
else
  fail "no message box without OpenGL 2.1"
fi
for _ in $(seq 1 30); do kill -0 "$nogl_pid" 2>/dev/null || break; sleep 1; done
kill "$nogl_pid" 2>/dev/null || true
status=0
wait "$nogl_pid" || status=$?
[ "$status" -eq 1 ] || fail "without OpenGL 2.1 the game exited with status $status, not 1"

awk -v a="$started" -v m="$menu_seen" -v p="$play_clicked" -v r="$run_seen" \
  'BEGIN { printf "Start to menu %.1f s, Play to the run %.1f s\n", m - a, r - p }' | tee "$OUT/timing.txt"
finish
