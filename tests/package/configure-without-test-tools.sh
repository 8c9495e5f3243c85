#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Configures the project as on a machine without GoogleTest, Google Benchmark and Doxygen:
# the configuration succeeds with the libraries, the programs and the fuzzers' replays, and
# one status line names each missing package and the set-up script.
# Usage: configure-without-test-tools.sh <source dir> <scratch dir>
set -euo pipefail
source=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
log=$scratch/configure.log
if ! cmake -S "$source" -B "$scratch/build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=ON >"$log" 2>&1; then
    cat "$log" >&2
    echo "the configuration failed without the test tools" >&2
    exit 1
fi
failures=0
for package in "GoogleTest" "Google Benchmark" "Doxygen"; do
    if ! grep -qE "^-- $package not found: .*scripts/deps" "$log"; then
        echo "no status line names the missing $package and scripts/deps" >&2
        failures=$((failures + 1))
    fi
done
targets=$(cmake --build "$scratch/build" -- -t targets all)
for target in Numtools NumtoolsRuntime loto loto-sim numtools-gallery str_to_int_replay; do
    grep -q "^$target: phony" <<<"$targets" || { echo "no target $target" >&2; failures=$((failures + 1)); }
done
for target in runtime_tests format_float_bench docs; do
    ! grep -q "^$target: phony" <<<"$targets" || { echo "target $target without its tool" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || { cat "$log" >&2; exit 1; }
echo "configured without GoogleTest, Google Benchmark and Doxygen"
