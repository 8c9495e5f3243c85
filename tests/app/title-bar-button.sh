#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Clicks the maximise button of the title bar that Qt draws on Wayland, as a user would:
# weston runs in a window of a virtual X display (its X11 back end, which takes the X
# pointer as its own) and xdotool moves and clicks the pointer there. The program
# (drive_window) must survive the maximised state with its draw, and after a second click
# be back at its own fixed size. The output is smaller than the program's window, so that
# weston puts the window in the output's corner, where the button's place is known.
# Without Xvfb, xdotool, weston or Qt's Wayland platform it exits 77 (skipped).
# Usage: title-bar-button.sh <drive_window>
set -euo pipefail
driver=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY
export LANG=fr_FR.UTF-8
here=$(dirname "$0")

. "$here/virtual-display.sh"
need_tools Xvfb xdotool weston
stop_at_exit
start_display 1280x1024
output=240x260
start_compositor "$output" --backend=x11-backend.so --use-pixman \
    --config="$here/weston-no-panel.ini"

fifo=$XDG_RUNTIME_DIR/driver-lines
log=$XDG_RUNTIME_DIR/driver-errors
mkfifo "$fifo"
"$driver" maximise clicked >"$fifo" 2>"$log" &
program_pid=$!
exec 3<"$fifo"

fail() {
    echo "$1" >&2
    cat "$log" >&2
    tail -n 20 "$weston_log" >&2
    exit 1
}
# await <pattern>: the driver's lines up to the one that matches, which is left in line.
await() {
    while IFS= read -r -t 20 line <&3; do
        echo "$line"
        [[ $line =~ $1 ]] && return 0
    done
    grep -q '^loto: display platform "wayland" not found' "$log" &&
        { echo "skipped: Qt's Wayland platform is not installed (scripts/deps test installs it)"; exit 77; }
    fail "no line matching: $1"
}
# Qt's title bar: 30 pixels high over a frame of 3 each side; its maximise button, the
# second from the right, 18 pixels square, 5 from the close button, which is 8 from the edge.
click_maximise_button() {
    local width=$1
    xdotool mousemove $((width + 6 - 8 - 18 - 5 - 9)) 15 click 1
}

await '^shown: ([0-9]+)x([0-9]+), fixed$'
fixed=${BASH_REMATCH[1]}x${BASH_REMATCH[2]}
await '^shown: drew'
await '^shown: waiting for the pointer$'
# Into the window's content until the program says that the pointer is there: the
# compositor gives it the pointer only once it shows the window. The mover also stops when
# the test ends, which removes the runtime folder.
moved=$XDG_RUNTIME_DIR/pointer-in
(
    i=0
    while [ -d "$XDG_RUNTIME_DIR" ] && [ ! -e "$moved" ]; do
        xdotool mousemove $((100 + i++ % 2)) 120
        sleep 0.1
    done
) &
mover=$!
await '^the pointer is in the window$'
touch "$moved"
wait "$mover"

click_maximise_button "${fixed%x*}"
await '^maximised at ([0-9]+)x([0-9]+), the draw still listed$'
maximised=${BASH_REMATCH[1]}x${BASH_REMATCH[2]}
[ "$maximised" != "$fixed" ] || fail "maximised at the window's own size $fixed"
await '^maximised: drew'
click_maximise_button "${maximised%x*}"
await "^back to normal: $fixed, fixed\$"

status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "drive_window ended with status $status"
echo "maximised by its title bar's button at $maximised on a $output output, and back to $fixed"
