#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Starts the built program on a virtual display of the given size under the given LANG,
# waits for its window to appear by its caption and checks its place: 639, 708, or moved
# just enough to be wholly on the screen; its class, the application id that ties it to
# its launcher, and its icon in each launcher size. Then destroys the window from another
# client, as a misbehaving tool might: the program must end as if it had been closed.
# Without Xvfb, xdotool or xprop it says which is missing and exits 77, which CTest reports
# as skipped.
# Usage: window-on-display.sh <program> <LANG> <width>x<height> <application id>
set -euo pipefail
program=$1
export LANG=$2
screen=$3
id=$4
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

. "$(dirname "$0")/virtual-display.sh"
need_tools Xvfb xdotool xprop
stop_at_exit
start_display "$screen"

"$program" &
program_pid=$!
if ! window=$(timeout 20 xdotool search --sync --name '^Simulation de tirages du Loto$'); then
    echo "no window captioned 'Simulation de tirages du Loto' under LANG=$LANG" >&2
    exit 1
fi
kill -0 "$program_pid" || { echo "the program ended by itself" >&2; exit 1; }

# No window manager runs here: the window has no frame, its place is its client's place.
eval "$(xdotool getwindowgeometry --shell "$window")"
expected_x=$((639 < ${screen%x*} - WIDTH ? 639 : ${screen%x*} - WIDTH))
expected_y=$((708 < ${screen#*x} - HEIGHT ? 708 : ${screen#*x} - HEIGHT))
if [ "$X,$Y" != "$expected_x,$expected_y" ]; then
    echo "window ${WIDTH}x$HEIGHT at $X,$Y on a $screen screen, expected at $expected_x,$expected_y" >&2
    exit 1
fi
echo "window ${WIDTH}x$HEIGHT at $X,$Y on a $screen screen under LANG=$LANG"

classes=$(xdotool search --class "^${id//./\\.}\$" || true)
grep -qx "$window" <<<"$classes" || { echo "the window's class is not $id" >&2; exit 1; }

# The window's icon in each size a task switcher may want.
icons=$(xprop -id "$window" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
    { echo "the window's icons: $icons" >&2; exit 1; }

xdotool windowclose "$window"
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program lives on after its window was destroyed" >&2
    exit 1
fi
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; exit 1; }
echo "class $id; the program ended with its destroyed window"
