#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# loto-sim under a narrower affinity mask and on each counting path LOTO_SIM_PATH forces:
# the default -j is the processors it may use, and every path this processor has writes the
# same report as one chain.
# Usage: sim-paths.sh <loto-sim>
set -euo pipefail
sim=$1
fail() { echo "$@" >&2; exit 1; }

# The processors this shell may use, one a line.
mapfile -t allowed < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c }')
one=$(taskset -c "${allowed[0]}" "$sim" --version)
grep -qx "calcul : .* ; -j par défaut : 1" <<<"$one" || fail "one processor: $one"
if [ "${#allowed[@]}" -ge 4 ]; then
    four=$(taskset -c "$(IFS=,; echo "${allowed[*]:0:4}")" "$sim" --version)
    workers=$(sed -n 's/.*-j par défaut : //p' <<<"$four")
    # A CPU quota below four processors lowers it further.
    [ "$workers" = 4 ] || { [ "$workers" -lt 4 ] && grep -qv '^max' /sys/fs/cgroup/cpu.max; } ||
        fail "four processors: $four"
fi

run() { "$sim" -q --format json -n 2000003 -j 3 7 14 21 28 35 42; }
reference=$(LOTO_SIM_PATH=one-chain run)
for path in portable avx2 avx512; do
    if ! version=$(LOTO_SIM_PATH=$path "$sim" --version 2>&1); then
        grep -q "absent de ce processeur" <<<"$version" || fail "$path: $version"
        continue
    fi
    grep -qx "calcul : $path ; .*" <<<"$version" || fail "$path: $version"
    [ "$(LOTO_SIM_PATH=$path run)" = "$reference" ] || fail "$path: another report"
done

# A name of no path stops before any draw, without echoing the value.
if out=$(LOTO_SIM_PATH=$'avx\e[2J' "$sim" -n 10 2>&1); then fail "a path of no name ran"; fi
grep -qx "loto-sim : LOTO_SIM_PATH ne nomme aucun chemin de calcul (ici : one-chain, portable.*)" \
    <<<"$out" || fail "unknown path: $out"
