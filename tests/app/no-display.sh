#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Starts the built program where no display opens: each time it must say so in one line
# on stderr, after its own name, and exit 1, before Qt would abort.
# Usage: no-display.sh <program>
set -uo pipefail
program=$1
name=$(basename "$program")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failures=0
# A display number that no X server here holds.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# expect <the one line> <environment...>
expect() {
    local line=$1
    shift
    local err status
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" "$@" timeout 20 "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$err" != "$line" ]; then
        echo "with $*: exit $status, stderr:" >&2
        printf '%s\n' "$err" >&2
        echo "expected exit 1 and: $line" >&2
        failures=$((failures + 1))
    fi
}

expect "$name: cannot open display :$n" DISPLAY=:$n
expect "$name: cannot open display nohost:abc" DISPLAY=nohost:abc
expect "$name: cannot open display :$n" QT_QPA_PLATFORM=xcb DISPLAY=:$n
expect "$name: cannot open Wayland display wayland-99; DISPLAY is not set" WAYLAND_DISPLAY=wayland-99
expect "$name: cannot open Wayland display wayland-99; cannot open display :$n" \
    WAYLAND_DISPLAY=wayland-99 DISPLAY=:$n
expect "$name: cannot open Wayland display wayland-99" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-99
expect "$name: display platform \"nosuch\" not found" QT_QPA_PLATFORM=nosuch
expect "$name: display platform \"nosuch\" not found; cannot open display :$n" \
    "QT_QPA_PLATFORM=nosuch:option=1;xcb" DISPLAY=:$n
expect "$name: no display found (set DISPLAY, or QT_QPA_PLATFORM=offscreen)"
[ "$failures" -eq 0 ]
