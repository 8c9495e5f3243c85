#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, then loads the module from there with Qt's qml
# runtime, QML_IMPORT_PATH alone naming the prefix's QML folder, and finds Numtools::Quick
# through the installed CMake package.
#   check-installed-module.sh <build dir> <scratch dir> <qml runtime> <QML folder below the prefix>
set -euo pipefail
build=$1
scratch=$2
qml=$3
qml_dir=$4
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in qmldir NumtoolsQuick.qmltypes libNumtoolsQuickPlugin.so NumLabel.qml NumList.qml; do
    [ -e "$scratch/prefix/$qml_dir/Numtools/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
env -u QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen QML_IMPORT_PATH="$scratch/prefix/$qml_dir" \
    "$qml" "$here/installed-module.qml"
cmake -S "$here/consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
