#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Starts the built program on a virtual display at the given scale factor and reads what
# its window tells the window manager: the least and the most size are both the window's
# own, so that it cannot be resized, and its Motif hints offer no maximise button or action.
# Usage: window-size-hints.sh <program> <scale factor>
set -euo pipefail
program=$1
export QT_SCALE_FACTOR=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

. "$(dirname "$0")/virtual-display.sh"
need_tools Xvfb xdotool xprop
stop_at_exit
start_display 2560x2048

"$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Simulation de tirages du Loto$') ||
    { echo "no window at scale $QT_SCALE_FACTOR" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
grep -qF "program specified minimum size: $WIDTH by $HEIGHT" <<<"$hints" ||
    { echo "the least size is not the window's ${WIDTH}x$HEIGHT" >&2; exit 1; }
grep -qF "program specified maximum size: $WIDTH by $HEIGHT" <<<"$hints" ||
    { echo "the most size is not the window's ${WIDTH}x$HEIGHT" >&2; exit 1; }
# The window as designed, 249 x 253 give or take 8, in the screen's pixels.
awk -v w="$WIDTH" -v h="$HEIGHT" -v s="$QT_SCALE_FACTOR" 'BEGIN {
    exit !(w >= 241 * s && w <= 257 * s && h >= 245 * s && h <= 261 * s) }' ||
    { echo "a ${WIDTH}x$HEIGHT window at scale $QT_SCALE_FACTOR" >&2; exit 1; }

# flags, functions, decorations, input mode, status; the maximise bits are 0x10 and 0x40.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
echo "$motif"
read -r flags functions decorations _ < <(sed -n 's/.* = //p' <<<"$motif" | tr -d ,)
[ $((flags & 3)) -eq 3 ] || { echo "the Motif hints name no functions and decorations" >&2; exit 1; }
[ $((functions & 0x10)) -eq 0 ] || { echo "the window offers to be maximised" >&2; exit 1; }
[ $((decorations & 0x40)) -eq 0 ] || { echo "the window has a maximise button" >&2; exit 1; }
[ $((functions & 0x20)) -ne 0 ] || { echo "the window cannot be closed" >&2; exit 1; }
echo "scale $QT_SCALE_FACTOR: ${WIDTH}x$HEIGHT, fixed, no maximise button"
