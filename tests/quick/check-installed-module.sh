#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, then loads the module from there with Qt's qml
# runtime, QML_IMPORT_PATH alone naming the prefix's QML folder; then builds a program that
# links the module's library, through the installed CMake package (Numtools::Quick) and
# through pkg-config (NumtoolsQuick), and runs it: the settings that it assigns in C++ are
# those that the module reads.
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
cmake -S "$here/consumer" -B "$scratch/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/consumer" >/dev/null

pc_dir=$(dirname "$(find "$scratch/prefix" -name NumtoolsQuick.pc)")
libdir=$(PKG_CONFIG_PATH=$pc_dir pkg-config --variable=libdir NumtoolsQuick)
# shellcheck disable=SC2046
c++ -std=c++20 -fPIC "$here/consumer/main.cpp" -o "$scratch/pc-quick-consumer" \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs NumtoolsQuick) -Wl,-rpath,"$libdir"

for program in "$scratch/consumer/quick_consumer" "$scratch/pc-quick-consumer"; do
    env -u QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen QML_IMPORT_PATH="$scratch/prefix/$qml_dir" \
        "$program"
done
