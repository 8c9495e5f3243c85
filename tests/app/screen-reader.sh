#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs screen-reader.py against the built program on a virtual display, in a D-Bus session
# of its own where the accessibility bus starts on demand.
# Usage: screen-reader.sh <program>
set -euo pipefail
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LANG=fr_FR.UTF-8

. "$(dirname "$0")/virtual-display.sh"
need_tools Xvfb dbus-run-session
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "skipped: python3-pyatspi is not installed (scripts/deps test installs it)"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    { echo "skipped: at-spi2-core is not installed (scripts/deps test installs it)"; exit 77; }
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait' EXIT
start_display 1280x1024
timeout 60 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen-reader.py" "$program"
