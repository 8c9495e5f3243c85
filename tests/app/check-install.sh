#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what a desktop needs: the program,
# its desktop entry (with French keywords), its launcher icons in the hicolor theme and its metainfo, each valid,
# and a software catalog composed from the installed tree without any issue.
# Usage: check-install.sh <build dir> <scratch prefix> <application id>
set -euo pipefail
build=$1
prefix=$2
id=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

icons=share/icons/hicolor
for file in bin/loto bin/loto-sim "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "$icons/scalable/apps/$id.svg"; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
for program in loto loto-sim; do
    [ -x "$prefix/bin/$program" ] || { echo "bin/$program is not executable" >&2; exit 1; }
done
# The installed simulator runs from its own folder and prints its table; it finds the shared
# run-time library through its RUNPATH, with no library path set. Its whole output is taken
# first: a reader that stops at the first match would close the pipe under a later write.
table=$(env -u LD_LIBRARY_PATH "$prefix/bin/loto-sim" -n 1000 1 2 3 4 5 6) ||
    { echo "bin/loto-sim failed (exit $?)" >&2; exit 1; }
grep -qF "Combinaisons sur 13 983 816 tirages possibles." <<<"$table" ||
    { echo "bin/loto-sim did not print its table" >&2; echo "$table" >&2; exit 1; }

# Each PNG is as large as the folder it is in says (the IHDR chunk's width and height).
for size in 32 48 64 128; do
    png="$prefix/$icons/${size}x$size/apps/$id.png"
    [ -f "$png" ] || { echo "not installed: ${png#"$prefix/"}" >&2; exit 1; }
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] ||
        { echo "${png#"$prefix/"} is $width x $height" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" ||
    { echo "the desktop entry names another icon" >&2; exit 1; }
# A French desktop finds the program by French words too.
grep -qx 'Keywords\[fr\]=.*tirage;.*' "$prefix/share/applications/$id.desktop" ||
    { echo "the desktop entry has no French keywords" >&2; exit 1; }

# Pedantic: any remark at all fails, hints and pedantic notes included.
report=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml")
echo "$report"
if grep -qE '^[EWIP]: ' <<<"$report"; then
    echo "the metainfo is not pedantically clean" >&2
    exit 1
fi

catalog=$(mktemp -d)
trap 'rm -rf "$catalog"' EXIT
appstreamcli compose --no-net --prefix=/ --origin=loto --result-root="$catalog" \
    --hints-dir="$catalog/hints" "$prefix"
hints=$(sed -n '/^- Unit:/,$p' "$catalog/hints/loto.hints.yaml")
grep -q '^  Hints: \[\]$' <<<"$hints" || { echo "$hints" >&2; exit 1; }
for size in 64 128; do
    [ -f "$catalog/share/swcatalog/icons/loto/${size}x$size/$id.png" ] ||
        { echo "the catalog has no ${size}x$size icon" >&2; exit 1; }
done
