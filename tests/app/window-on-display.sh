#!/usr/bin/env bash
# Starts the built program on a virtual display under the given LANG and waits for its
# window to appear by its caption; then ends the program and the display.
# Usage: window-on-display.sh <program> <LANG>
set -euo pipefail
program=$1
export LANG=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

fd_file=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
xvfb=$!
program_pid=
cleanup() {
    set +e
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -f "$fd_file"
    return 0
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
done
display=$(head -n1 "$fd_file")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

"$program" &
program_pid=$!
if ! window=$(timeout 20 xdotool search --sync --name '^Simulation de tirages du Loto$'); then
    echo "no window captioned 'Simulation de tirages du Loto' under LANG=$LANG" >&2
    exit 1
fi
kill -0 "$program_pid" || { echo "the program ended by itself" >&2; exit 1; }
echo "window $window under LANG=$LANG"
