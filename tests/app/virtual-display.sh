# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run the program on a virtual X display or Wayland compositor.
#
# need_tools <tool...>: ends the test as skipped (status 77), naming the missing tool.
# start_display <width>x<height>: starts Xvfb, exports DISPLAY and sets xvfb to its process
# id; the caller stops it.
# start_compositor <width>x<height> [weston's options...]: starts weston (by default on its
# headless back end with its desktop shell and no configuration file) in a runtime folder
# of its own, exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland, and
# sets weston to its process id and weston_log to its log, which records every request of
# its clients as weston received it.
# stop_at_exit: when the script ends, stops the program (program_pid, where the caller set
# it) and the display or compositor.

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

start_compositor() {
    local size=$1
    shift
    [ $# -gt 0 ] || set -- --backend=headless-backend.so --no-config
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
    weston_log=$XDG_RUNTIME_DIR/weston.log
    weston --width="${size%x*}" --height="${size#*x}" --socket="$WAYLAND_DISPLAY" \
        --idle-time=0 --logger-scopes=log,proto --log="$weston_log" "$@" 2>/dev/null &
    weston=$!
    # The socket is there once weston listens; clients that connect sooner wait for it.
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return
        kill -0 "$weston" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start:" >&2
    cat "$weston_log" >&2
    exit 1
}

stop_at_exit() {
    xvfb=
    weston=
    program_pid=
    trap stop_program_and_display EXIT
}

stop_program_and_display() {
    set +e
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
        rm -rf "$XDG_RUNTIME_DIR"
    fi
    return 0
}
