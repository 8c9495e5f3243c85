# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# The install rules that the Numtools libraries share; with NUMTOOLS_INSTALL off they
# install nothing. Each rule names its install component, so that a distribution installs
# each set of files into its own package (cmake --install <build> --component <name>):
#   Numtools_Runtime        the shared libraries of the run-time library and the controls,
#                           by their versioned names
#   Numtools_Quick          the QML module: libNumtoolsQuick by its versioned name, and the
#                           plugin, qmldir, type information and QML files (quick/)
#   Numtools_Development    headers, static libraries, the shared libraries' unversioned
#                           links, the CMake package and the pkg-config files
#   Numtools_Designer       the Qt Designer plugin (designer/)
#   Numtools_Documentation  the reference in HTML and as a Qt Help file (docs/)

# numtools_install_headers(<library target> <headers...>)
# Installs public headers, included as <Numtools/...>, and records them under the library
# that a program links to use them: the test that compiles each installed header on its
# own reads the record, so that a new header is covered once it is installed.
function(numtools_install_headers target)
    if(NUMTOOLS_INSTALL)
        install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Numtools
            COMPONENT Numtools_Development)
    endif()
    get_property(targets GLOBAL PROPERTY NUMTOOLS_HEADER_TARGETS)
    if(NOT target IN_LIST targets)
        set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADER_TARGETS ${target})
    endif()
    set(headers "")
    foreach(header IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND headers ${header})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADERS_${target} ${headers})
endfunction()

# The shared libraries' SONAME carries the major and the minor version (libNumtools.so.1.0):
# a minor release may change the ABI (the classes keep their data members in the public
# headers), a patch release keeps it, which scripts/abi-check verifies against abi/.
set(NUMTOOLS_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

# The CMake package that find_package(Numtools) reads.
set(NUMTOOLS_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Numtools)

# numtools_package_component(<name> TARGET <library target> QT <Qt modules...>
#                            [DEPENDS <components...>] [DEFAULT] [DESCRIPTION <text>]
#                            [INSTALL_COMPONENT <install component>])
# A component of the package: find_package(Numtools COMPONENTS <name>) loads the library's
# imported target after the components it depends on, and finds only the Qt modules that
# they need. DEFAULT components are those that find_package(Numtools) without COMPONENTS
# loads. A component depends only on components declared before it. With a DESCRIPTION,
# the library also gets a pkg-config file named after the target. A shared library installs
# with the install component Numtools_Runtime unless given another.
function(numtools_package_component name)
    cmake_parse_arguments(ARG "DEFAULT" "TARGET;DESCRIPTION;INSTALL_COMPONENT" "QT;DEPENDS" ${ARGN})
    if(NOT ARG_INSTALL_COMPONENT)
        set(ARG_INSTALL_COMPONENT Numtools_Runtime)
    endif()
    get_property(components GLOBAL PROPERTY NUMTOOLS_COMPONENTS)
    foreach(dependency IN LISTS ARG_DEPENDS)
        if(NOT dependency IN_LIST components)
            message(FATAL_ERROR "Numtools component ${name} depends on ${dependency}, "
                                "which is not declared before it")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY NUMTOOLS_COMPONENTS ${name})
    set_property(GLOBAL PROPERTY NUMTOOLS_COMPONENT_${name}_TARGET ${ARG_TARGET})
    if(ARG_DEFAULT)
        set_property(GLOBAL APPEND PROPERTY NUMTOOLS_DEFAULT_COMPONENTS ${name})
    endif()
    list(JOIN ARG_QT " " qt)
    list(JOIN ARG_DEPENDS " " depends)
    string(JOIN "\n" entry "set(_Numtools_${name}_qt ${qt})"
        "set(_Numtools_${name}_depends ${depends})" "")
    set_property(GLOBAL APPEND_STRING PROPERTY NUMTOOLS_COMPONENT_TABLE "${entry}")
    if(NOT NUMTOOLS_INSTALL)
        return()
    endif()
    install(TARGETS ${ARG_TARGET} EXPORT Numtools${name}Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT ${ARG_INSTALL_COMPONENT} NAMELINK_COMPONENT Numtools_Development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Numtools_Development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${ARG_INSTALL_COMPONENT})
    install(EXPORT Numtools${name}Targets NAMESPACE Numtools::
        DESTINATION ${NUMTOOLS_PACKAGE_DIR} COMPONENT Numtools_Development)
    if(ARG_DESCRIPTION)
        numtools_install_pkgconfig(${ARG_TARGET} "${ARG_DESCRIPTION}" "${ARG_QT}" "${ARG_DEPENDS}")
    endif()
endfunction()

# The pkg-config file of a component's library: its flags, and the Qt modules and Numtools
# libraries it requires, which also carry the Qt flags a static build needs. Paths are
# relative to the file's own folder, so that the install may move (cmake --install --prefix).
function(numtools_install_pkgconfig target description qt_modules dependencies)
    set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
        set(PC_PREFIX ${CMAKE_INSTALL_PREFIX})
        set(PC_LIBDIR ${CMAKE_INSTALL_FULL_LIBDIR})
        set(PC_INCLUDEDIR ${CMAKE_INSTALL_FULL_INCLUDEDIR})
    else()
        file(RELATIVE_PATH up /${pc_dir} /)
        string(REGEX REPLACE "/$" "" up "${up}")
        set(PC_PREFIX "\${pcfiledir}/${up}")
        set(PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
        set(PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
    endif()
    set(PC_NAME ${target})
    set(PC_TARGET ${target})
    set(PC_DESCRIPTION "${description}")
    # The library's own definitions (a static build's); Qt's come with its files.
    set(PC_DEFINES "$<FILTER:$<TARGET_PROPERTY:${target},INTERFACE_COMPILE_DEFINITIONS>,INCLUDE,^NUMTOOLS_>")
    set(requires "")
    foreach(dependency IN LISTS dependencies)
        get_property(library GLOBAL PROPERTY NUMTOOLS_COMPONENT_${dependency}_TARGET)
        list(APPEND requires "${library} = ${PROJECT_VERSION}")
    endforeach()
    foreach(module IN LISTS qt_modules)
        list(APPEND requires "Qt6${module} >= 6.4")
    endforeach()
    list(JOIN requires ", " PC_REQUIRES)
    set(configured ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc.in)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Numtools.pc.in ${configured} @ONLY)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc INPUT ${configured})
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc DESTINATION ${pc_dir}
        COMPONENT Numtools_Development)
endfunction()

# The package's configuration, written once every component is declared: at the end of
# the project's top directory.
function(numtools_install_package)
    include(CMakePackageConfigHelpers)
    get_property(NUMTOOLS_COMPONENTS GLOBAL PROPERTY NUMTOOLS_COMPONENTS)
    get_property(NUMTOOLS_DEFAULT_COMPONENTS GLOBAL PROPERTY NUMTOOLS_DEFAULT_COMPONENTS)
    get_property(NUMTOOLS_COMPONENT_TABLE GLOBAL PROPERTY NUMTOOLS_COMPONENT_TABLE)
    list(JOIN NUMTOOLS_COMPONENTS " " NUMTOOLS_COMPONENTS)
    list(JOIN NUMTOOLS_DEFAULT_COMPONENTS " " NUMTOOLS_DEFAULT_COMPONENTS)
    set(config ${PROJECT_BINARY_DIR}/cmake/NumtoolsConfig.cmake)
    set(version ${PROJECT_BINARY_DIR}/cmake/NumtoolsConfigVersion.cmake)
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/NumtoolsConfig.cmake.in
        ${config} INSTALL_DESTINATION ${NUMTOOLS_PACKAGE_DIR})
    write_basic_package_version_file(${version}
        VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
    install(FILES ${config} ${version} DESTINATION ${NUMTOOLS_PACKAGE_DIR}
        COMPONENT Numtools_Development)
endfunction()
if(NUMTOOLS_INSTALL)
    cmake_language(DEFER CALL numtools_install_package)
endif()
