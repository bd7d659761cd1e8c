#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1920 x 1080, 24 bits), so that
# tests run side by side never share a screen, a pointer or a keyboard focus.
#   own-display.sh COMMAND [ARG ...]
set -uo pipefail
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
# Should this script be killed outright (a time-out, an aborted run), the display goes too.
wrapper=$$
(while kill -0 "$wrapper" 2>/dev/null; do sleep 1; done; kill "$xvfb" 2>/dev/null; rm -rf "$scratch") &
# Xvfb writes its display number once it accepts clients.
for _ in $(seq 1 400); do
  [ -n "$(tr -d '\n' < "$scratch/display")" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.025
done
number=$(tr -d '\n' < "$scratch/display")
if [ -z "$number" ]; then
  echo "own-display.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
