#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Runs the program driven from inside (drive_window) on a virtual X display, or under weston
# on its headless back end with its desktop shell or its kiosk shell, which shows every
# window full-screen by itself. The window must be shown at its fixed size, make a draw and
# show its error box, and, where asked, survive the maximised or full-screen state that it
# requests as its title bar's button does, keeping its draw. Under weston the compositor
# must also have been told the same least and most size, both at the start and back in the
# normal state, as its own log of the requests shows. Without Xvfb, weston or Qt's Wayland platform it exits 77 (skipped).
# Usage: window-driven.sh <drive_window> x11|wayland|kiosk [maximise|fullscreen]
set -euo pipefail
driver=$1
display=$2
request=${3:-}
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY
export LANG=fr_FR.UTF-8

. "$(dirname "$0")/virtual-display.sh"
stop_at_exit
case "$display" in
    x11) need_tools Xvfb && start_display 1280x1024 ;;
    wayland) need_tools weston && start_compositor 1024x640 ;;
    kiosk)
        need_tools weston
        start_compositor 1024x640 --backend=headless-backend.so --no-config --shell=kiosk-shell.so ;;
    *) echo "usage: $0 <drive_window> x11|wayland|kiosk [maximise|fullscreen]" >&2; exit 2 ;;
esac

log=$(mktemp)
trap 'rm -f "$log"; stop_program_and_display' EXIT
status=0
out=$(timeout 30 "$driver" ${request:+"$request"} 2>"$log") || status=$?
printf '%s\n' "$out"
if grep -q '^loto: display platform "wayland" not found' "$log"; then
    echo "skipped: Qt's Wayland platform is not installed (scripts/deps test installs it)"
    exit 77
fi
fail() {
    echo "$1" >&2
    cat "$log" >&2
    [ -n "${weston_log:-}" ] && tail -n 20 "$weston_log" >&2
    exit 1
}
[ "$status" -eq 0 ] || fail "drive_window ended with status $status"

expect() {
    grep -qE "$1" <<<"$out" || fail "no line matching: $1"
}
first_state=normal
[ "$display" = kiosk ] && first_state=full-screen
expect "^shown $first_state\$"
[ "$display" = kiosk ] || expect '^shown: [0-9]+x[0-9]+, fixed$'
expect '^shown: drew( [0-9]+){6}, [0-6] hit\(s\)$'
expect "^shown: error box '.+'\$"
case "$request" in
    maximise)
        expect '^maximised at [0-9]+x[0-9]+, the draw still listed$'
        expect '^maximised: drew( [0-9]+){6}, [0-6] hit\(s\)$'
        expect '^back to normal: [0-9]+x[0-9]+, fixed$' ;;
    fullscreen)
        expect '^full-screen at [0-9]+x[0-9]+, the draw still listed$'
        expect '^back to normal: [0-9]+x[0-9]+, fixed$' ;;
esac

[ "$display" = x11 ] && exit 0
# The main window's toplevel is the first; its sizes are in its content's pixels, without
# the title bar that Qt draws.
hints() {
    grep -oE "xdg_toplevel@[0-9]+\.set_m(in|ax)_size\([0-9]+, [0-9]+\)" "$weston_log" |
        awk -F'[@.(]' 'NR == 1 { id = $2 } $2 == id { print $3, $4 }' | tr -d ')'
}
sizes=$(hints)
echo "$sizes"
read -r _ least < <(sed -n 1p <<<"$sizes")
read -r _ most < <(sed -n 2p <<<"$sizes")
[ "$least" = "$most" ] && [ "$least" != "0, 0" ] ||
    fail "the compositor was told a least size of $least and a most of $most"
read -r _ last_least < <(tail -n 2 <<<"$sizes" | head -n 1)
read -r _ last_most < <(tail -n 1 <<<"$sizes")
[ "$last_least" = "$least" ] && [ "$last_most" = "$most" ] ||
    fail "back to normal, the compositor was told $last_least to $last_most, not $least"
echo "the compositor was told $least as both the least and the most size"
