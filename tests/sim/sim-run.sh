#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Runs loto-sim once with a small number of draws and checks what it prints.
# Usage: sim-run.sh <loto-sim>
set -euo pipefail
out=$("$1" -n 1000 1 2 3 4 5 6)
expect() {
    grep -qF -- "$1" <<<"$out" || { echo "missing from the output: $1" >&2; echo "$out" >&2; exit 1; }
}
expect "1 000 tirages depuis l'état 0"
expect "Pari : 1 | 2 | 3 | 4 | 5 | 6 (6 lignes)"
expect "6 096 454"
expect "Combinaisons sur 13 983 816 tirages possibles."
expect "Khi-deux des bons numéros : "
expect "Khi-deux des numéros : "
# The first click draws 1 and 2: two hits.
first=$("$1" -n 1 --format csv 1 2 3 4 5 6)
grep -qx "hits.2.observed,1" <<<"$first" || { echo "first draw: $first" >&2; exit 1; }
# The README's message for a bad line, as a script greps for it.
status=0
bad=$("$1" -n 1 4.5 2>&1) || status=$?
[ "$status" -eq 2 ] && grep -qxF "'4.5' n'est pas une valeur entière correcte." <<<"$bad" ||
    { echo "bad line (status $status): $bad" >&2; exit 1; }
