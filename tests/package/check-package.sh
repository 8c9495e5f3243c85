#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the consumer project in consumer/ against Numtools as another project would, and
# runs it on Qt's offscreen platform.
#   check-package.sh <source dir> <scratch dir> static|shared   the installed package
#   check-package.sh <source dir> <scratch dir> subdirectory    the source tree, taken in
set -euo pipefail
source=$1
scratch=$2
kind=$3
consumer=$(dirname "$0")/consumer
rm -rf "$scratch"
mkdir -p "$scratch"
export QT_QPA_PLATFORM=offscreen

case "$kind" in
    static | shared)
        shared=OFF
        [ "$kind" = shared ] && shared=ON
        cmake -S "$source" -B "$scratch/library" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_SHARED_LIBS=$shared -DLOTO_BUILD_PROGRAMS=OFF -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$scratch/library" >/dev/null
        cmake --install "$scratch/library" --prefix "$scratch/prefix" >/dev/null
        # Only the public headers are installed, each included as <Numtools/...>.
        for private in CodePoints.h ExtendedDecimal.h TListBoxModel.h; do
            if [ -e "$scratch/prefix/include/Numtools/$private" ]; then
                echo "private header installed: $private" >&2
                exit 1
            fi
        done
        if [ "$kind" = shared ]; then
            ls "$scratch"/prefix/lib*/libNumtools.so.1 "$scratch"/prefix/lib*/libNumtoolsRuntime.so.1 >/dev/null
        fi
        # The static package is found with its default components, the shared one by
        # naming Widgets, which brings Runtime.
        components=
        [ "$kind" = shared ] && components=Widgets
        cmake -S "$consumer" -B "$scratch/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_PREFIX_PATH="$scratch/prefix" -DNUMTOOLS_COMPONENTS=$components >/dev/null

        # A program that only formats numbers: the Runtime component, linked with Qt Core
        # alone.
        cmake -S "$consumer" -B "$scratch/runtime-only" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_PREFIX_PATH="$scratch/prefix" -DNUMTOOLS_RUNTIME_ONLY=ON >/dev/null
        cmake --build "$scratch/runtime-only" >/dev/null
        if readelf -d "$scratch/runtime-only/runtime_consumer" | grep -E 'NEEDED.*(Qt6Gui|Qt6Widgets|libNumtools\.)'; then
            echo "the Runtime component links more than Qt Core" >&2
            exit 1
        fi
        "$scratch/runtime-only/runtime_consumer"
        ;;
    subdirectory)
        cmake -S "$consumer" -B "$scratch/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DNUMTOOLS_SOURCE_DIR="$source" >/dev/null
        ;;
    *)
        echo "usage: $0 <source dir> <scratch dir> static|shared|subdirectory" >&2
        exit 2
        ;;
esac
cmake --build "$scratch/consumer"
"$scratch/consumer/consumer"
"$scratch/consumer/runtime_consumer"

if [ "$kind" = subdirectory ]; then
    # Taken in, the library installs nothing into the project's install, unless asked to.
    cmake --install "$scratch/consumer" --prefix "$scratch/parent-prefix" >/dev/null
    if [ -n "$(find "$scratch/parent-prefix" -type f 2>/dev/null)" ]; then
        echo "the library installs into the parent project's install:" >&2
        find "$scratch/parent-prefix" -type f >&2
        exit 1
    fi
    cmake "$scratch/consumer" -DNUMTOOLS_INSTALL=ON >/dev/null
    cmake --install "$scratch/consumer" --prefix "$scratch/asked-prefix" >/dev/null
    ls "$scratch"/asked-prefix/include/Numtools/Numtools.h \
        "$scratch"/asked-prefix/lib*/libNumtools.a \
        "$scratch"/asked-prefix/lib*/cmake/Numtools/NumtoolsConfig.cmake >/dev/null
fi
