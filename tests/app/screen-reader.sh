#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Runs screen-reader.py against the built program on a virtual display, in a D-Bus session
# of its own where the accessibility bus starts on demand: as a bare AT-SPI listener, or
# beside a running Orca whose debug log records what it speaks.
# Usage: screen-reader.sh <program> atspi|orca
set -euo pipefail
program=$1
reader=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LANG=fr_FR.UTF-8

. "$(dirname "$0")/virtual-display.sh"
need_tools Xvfb dbus-run-session
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "skipped: python3-pyatspi is not installed (scripts/deps test installs it)"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    { echo "skipped: at-spi2-core is not installed (scripts/deps test installs it)"; exit 77; }
listener=$(dirname "$0")/screen-reader.py
if [ "$reader" = atspi ]; then
    xvfb=
    trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait' EXIT
    start_display 1280x1024
    timeout 60 dbus-run-session -- /usr/bin/python3 "$listener" "$program"
    exit
fi

need_tools orca
scratch=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait; rm -rf "$scratch"' EXIT
start_display 1280x1024
# Orca keeps its settings in a home of its own here.
export HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
log=$scratch/orca.log
# shellcheck disable=SC2016 # expanded by the inner shell
timeout 90 dbus-run-session -- bash -c '
    orca --replace --debug-file="$1" >/dev/null 2>&1 &
    orca=$!
    status=0
    /usr/bin/python3 "$2" "$3" "$1" || status=$?
    # Orca may take long to leave a session without speech: it has said what it had to.
    kill -KILL "$orca"
    wait "$orca" 2>/dev/null
    exit "$status"' orca-session "$log" "$listener" "$program"
