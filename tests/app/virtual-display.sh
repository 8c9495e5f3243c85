# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run the program on a virtual X display.
#
# need_tools <tool...>: ends the test as skipped (status 77), naming the missing tool.
# start_display <width>x<height>: starts Xvfb, exports DISPLAY and sets xvfb to its process
# id; the caller stops it.
# stop_at_exit: when the script ends, stops the program (program_pid, where the caller set
# it) and the display.

need_tools() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null ||
            { echo "skipped: $tool is not installed (scripts/deps test installs it)"; exit 77; }
    done
}

start_display() {
    local fd_file display
    fd_file=$(mktemp)
    # -noreset: the server would reset when its last client leaves, as the program's own
    # display check does just before Qt connects.
    Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp -noreset >"$fd_file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    display=$(head -n1 "$fd_file")
    rm -f "$fd_file"
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$display
}

stop_at_exit() {
    xvfb=
    program_pid=
    trap stop_program_and_display EXIT
}

stop_program_and_display() {
    set +e
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    return 0
}
