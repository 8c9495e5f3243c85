#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the program,
# its desktop entry, its icon and its metainfo, each valid.
# Usage: check-install.sh <build dir> <scratch prefix>
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.example.Loto
for file in bin/loto "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/32x32/apps/$id.png"; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/loto" ] || { echo "bin/loto is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
