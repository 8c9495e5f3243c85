#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# Builds the consumer project in consumer/ against Numtools as another project would, and
# runs it on Qt's offscreen platform.
#   check-package.sh <source dir> <scratch dir> static|shared [<plugin loader>]
#                                                               the installed package
#   check-package.sh <source dir> <scratch dir> subdirectory    the source tree, taken in
# With a plugin loader (tests/package/LoadDesignerPlugin.cpp), the shared run also loads the
# installed Designer plugin from the prefix.
set -euo pipefail
source=$1
scratch=$2
kind=$3
plugin_loader=${4:-}
consumer=$(dirname "$0")/consumer
rm -rf "$scratch"
mkdir -p "$scratch"
export QT_QPA_PLATFORM=offscreen

# The installed Designer plugin loads, as Designer loads it, with no library path set: it
# finds the library through its RUNPATH. Installed with CMAKE_SKIP_INSTALL_RPATH, no file
# carries a RUNPATH, and the plugin then needs the library on the loader's path.
check_plugin() {
    local prefix=$1 plugin loaded libdir
    plugin=$(find "$prefix" -path '*/designer/libnumtools_designer.so')
    loaded=$(env -u LD_LIBRARY_PATH "$plugin_loader" "$plugin")
    if [ "$loaded" != $'Numtools::TNumLabel\nNumtools::TNumList' ]; then
        echo "the installed plugin made: $loaded" >&2
        exit 1
    fi

    cmake "$scratch/library" -DCMAKE_SKIP_INSTALL_RPATH=ON >/dev/null
    cmake --build "$scratch/library" >/dev/null
    cmake --install "$scratch/library" --prefix "$scratch/prefix-no-runpath" >/dev/null
    find "$scratch/prefix-no-runpath" -name '*.so*' -type f | while read -r file; do
        if readelf -d "$file" | grep -E 'RPATH|RUNPATH'; then
            echo "$file keeps a RUNPATH" >&2
            exit 1
        fi
    done
    plugin=$(find "$scratch/prefix-no-runpath" -path '*/designer/libnumtools_designer.so')
    if env -u LD_LIBRARY_PATH "$plugin_loader" "$plugin" >/dev/null 2>&1; then
        echo "the plugin loads without its RUNPATH: the test proves nothing" >&2
        exit 1
    fi
    libdir=$(dirname "$(find "$scratch/prefix-no-runpath" -name libNumtools.so.1.0)")
    LD_LIBRARY_PATH=$libdir "$plugin_loader" "$plugin" >/dev/null
}

# Both libraries through their pkg-config files, as a build without CMake uses them: a
# program of each, compiled and linked with the flags alone (and -fPIC, which Qt asks of
# the programs that use it), runs; the run-time library requires Qt Core alone.
check_pkg_config() {
    local pc_dir libdir
    pc_dir=$(dirname "$(find "$scratch/prefix" -name Numtools.pc)")
    export PKG_CONFIG_PATH=$pc_dir
    if [ "$(pkg-config --modversion Numtools NumtoolsRuntime)" != $'1.0.0\n1.0.0' ] ||
        [ "$(pkg-config --print-requires NumtoolsRuntime)" != "Qt6Core >= 6.4" ]; then
        echo "wrong pkg-config files:" >&2
        cat "$pc_dir"/*.pc >&2
        exit 1
    fi
    libdir=$(pkg-config --variable=libdir Numtools)
    # shellcheck disable=SC2046
    c++ -std=c++20 -fPIC "$consumer/main.cpp" -o "$scratch/pc-consumer" \
        $(pkg-config --cflags --libs Numtools) -Wl,-rpath,"$libdir"
    # shellcheck disable=SC2046
    c++ -std=c++20 -fPIC "$consumer/runtime_main.cpp" -o "$scratch/pc-runtime-consumer" \
        $(pkg-config --cflags --libs NumtoolsRuntime) -Wl,-rpath,"$libdir"
    "$scratch/pc-consumer"
    "$scratch/pc-runtime-consumer"
    unset PKG_CONFIG_PATH
}

# The shared libraries export the library's names alone (cmake/Numtools.map): names in
# namespace Numtools, among them the meta-objects of its classes, and the vtables, type
# information and thunks of those classes.
check_exports() {
    local library file others wanted
    for library in libNumtoolsRuntime.so.1.0 libNumtools.so.1.0; do
        file=$(find "$scratch/prefix" -name "$library")
        others=$(nm -D --defined-only -C "$file" | cut -d' ' -f3- |
            grep -vE '^((typeinfo for|typeinfo name for|vtable for|VTT for|(non-)?virtual thunk to) )?Numtools::' || true)
        if [ -n "$others" ]; then
            echo "$library exports names that are not the library's:" >&2
            echo "$others" >&2
            exit 1
        fi
    done
    # And they still export what programs use.
    for wanted in 'libNumtools.so.1.0:Numtools::TNumLabel::staticMetaObject' \
        'libNumtools.so.1.0:vtable for Numtools::TNumLabel' \
        'libNumtoolsRuntime.so.1.0:typeinfo for Numtools::EConvertError'; do
        file=$(find "$scratch/prefix" -name "${wanted%%:*}")
        if ! grep -qF "${wanted#*:}" <<<"$(nm -D --defined-only -C "$file")"; then
            echo "${wanted%%:*} does not export ${wanted#*:}" >&2
            exit 1
        fi
    done
}

# One copy of the run-time library in a process: the libraries that build on it define none
# of its names, not even as local symbols (a private copy would have settings of its own).
# Global weak definitions (V, W: the type information of a class without a key function)
# are the one copy that the loader binds every library to.
check_one_copy() {
    local runtime library file copies
    runtime=$(find "$scratch/prefix" -name libNumtoolsRuntime.so.1.0)
    for library in libNumtoolsQuick.so.1.0 libNumtools.so.1.0; do
        file=$(find "$scratch/prefix" -name "$library")
        [ -n "$file" ] || continue
        copies=$(comm -12 <(nm -DC --defined-only "$runtime" | cut -d' ' -f3- | sort -u) \
            <(nm -C --defined-only "$file" | grep -vE '^[0-9a-f]+ [VW] ' | cut -d' ' -f3- | sort -u))
        if [ -n "$copies" ]; then
            echo "$library holds a copy of the run-time library:" >&2
            echo "$copies" >&2
            exit 1
        fi
    done
}

# The install components, as a distribution packages them: each holds only its own kind
# of file, and together they hold the whole install.
check_components() {
    local component files wrong
    for component in Numtools_Runtime Numtools_Quick Numtools_Development Numtools_Designer \
        Numtools_Documentation; do
        cmake --install "$scratch/library" --prefix "$scratch/components/$component" \
            --component "$component" >/dev/null
        # A component with no files (the QML module without Qt Quick) makes no folder.
        mkdir -p "$scratch/components/$component"
        files=$(cd "$scratch/components/$component" && find . ! -type d | sort)
        case "$component" in
            # The run-time library and the controls, by their versioned names, and the
            # message catalogues.
            Numtools_Runtime) pattern='/libNumtools(Runtime)?\.so\.[0-9][.0-9]*$|^\./share/numtools/translations/numtools_[a-z]+\.qm$' ;;
            # The QML module's library, and its files under Qt's QML folder.
            Numtools_Quick) pattern='/libNumtoolsQuick\.so\.[0-9][.0-9]*$|/qt6/qml/Numtools/' ;;
            Numtools_Development) pattern='^\./(include/Numtools/|lib[^/]*/(lib[^/]*\.(a|so)$|cmake/Numtools/|pkgconfig/))' ;;
            Numtools_Designer) pattern='/qt6/plugins/designer/[^/]*\.so$' ;;
            Numtools_Documentation) pattern='^\./share/doc/numtools/' ;;
        esac
        wrong=$(grep -vE "$pattern" <<<"$files" | grep -v '^$' || true)
        if [ -n "$wrong" ]; then
            echo "the install component $component holds:" >&2
            echo "$wrong" >&2
            exit 1
        fi
        echo "$files" >>"$scratch/components/all"
    done
    if ! diff <(cd "$scratch/prefix" && find . ! -type d | sort) \
        <(grep -v '^$' "$scratch/components/all" | sort); then
        echo "the install components do not make up the whole install (< only in the install)" >&2
        exit 1
    fi
    if [ "$kind" = shared ] && ! grep -q 'libNumtools\.so\.1\.0$' <<<"$(cat "$scratch/components/all")"; then
        echo "the shared library is in no install component" >&2
        exit 1
    fi
}

case "$kind" in
    static | shared)
        shared=OFF
        [ "$kind" = shared ] && shared=ON
        cmake -S "$source" -B "$scratch/library" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_SHARED_LIBS=$shared -DLOTO_BUILD_PROGRAMS=OFF -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$scratch/library" >/dev/null
        cmake --install "$scratch/library" --prefix "$scratch/prefix" >/dev/null
        check_components
        # Only the public headers are installed, each included as <Numtools/...>.
        for private in CodePoints.h ExtendedDecimal.h TListBoxModel.h; do
            if [ -e "$scratch/prefix/include/Numtools/$private" ]; then
                echo "private header installed: $private" >&2
                exit 1
            fi
        done
        # The run-time library is shared in every build.
        ls "$scratch"/prefix/lib*/libNumtoolsRuntime.so.1.0 >/dev/null
        if [ "$kind" = shared ]; then
            ls "$scratch"/prefix/lib*/libNumtools.so.1.0 >/dev/null
        fi
        check_one_copy
        # The message catalogues, where a host's QTranslator looks for them.
        test -s "$scratch/prefix/share/numtools/translations/numtools_de.qm"
        test -s "$scratch/prefix/share/numtools/translations/numtools_en.qm"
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
        check_pkg_config

        if [ "$kind" = shared ]; then
            check_exports
            # The reference, with its main page, and its Qt Help file.
            grep -q Pictures "$scratch/prefix/share/doc/numtools/html/index.html"
            test -s "$scratch/prefix/share/doc/numtools/numtools.qch"
        fi
        if [ "$kind" = shared ] && [ -n "$plugin_loader" ]; then
            check_plugin "$scratch/prefix"
        fi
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
    # Its install rules give the libraries their install RUNPATH, which needs a relink.
    cmake "$scratch/consumer" -DNUMTOOLS_INSTALL=ON >/dev/null
    cmake --build "$scratch/consumer" >/dev/null
    cmake --install "$scratch/consumer" --prefix "$scratch/asked-prefix" >/dev/null
    ls "$scratch"/asked-prefix/include/Numtools/Numtools.h \
        "$scratch"/asked-prefix/lib*/libNumtools.a \
        "$scratch"/asked-prefix/lib*/cmake/Numtools/NumtoolsConfig.cmake >/dev/null
fi
