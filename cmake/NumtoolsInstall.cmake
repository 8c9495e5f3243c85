# SPDX-License-Identifier: MIT
# The install rules that the Numtools libraries share; with NUMTOOLS_INSTALL off they
# install nothing.

# numtools_install_headers(<library target> <headers...>)
# Installs public headers, included as <Numtools/...>, and records them under the library
# that a program links to use them: the test that compiles each installed header on its
# own reads the record, so that a new header is covered once it is installed.
function(numtools_install_headers target)
    if(NUMTOOLS_INSTALL)
        install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Numtools)
    endif()
    get_property(targets GLOBAL PROPERTY NUMTOOLS_HEADER_TARGETS)
    if(NOT target IN_LIST targets)
        set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADER_TARGETS ${target})
    endif()
    set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADERS_${target} ${ARGN})
endfunction()

# The CMake package that find_package(Numtools) reads.
set(NUMTOOLS_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Numtools)

# numtools_package_component(<name> TARGET <library target> QT <Qt modules...>
#                            [DEPENDS <components...>] [DEFAULT])
# A component of the package: find_package(Numtools COMPONENTS <name>) loads the library's
# imported target after the components it depends on, and finds only the Qt modules that
# they need. DEFAULT components are those that find_package(Numtools) without COMPONENTS
# loads. A component depends only on components declared before it.
function(numtools_package_component name)
    cmake_parse_arguments(ARG "DEFAULT" "TARGET" "QT;DEPENDS" ${ARGN})
    get_property(components GLOBAL PROPERTY NUMTOOLS_COMPONENTS)
    foreach(dependency IN LISTS ARG_DEPENDS)
        if(NOT dependency IN_LIST components)
            message(FATAL_ERROR "Numtools component ${name} depends on ${dependency}, "
                                "which is not declared before it")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY NUMTOOLS_COMPONENTS ${name})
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
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(EXPORT Numtools${name}Targets NAMESPACE Numtools::
        DESTINATION ${NUMTOOLS_PACKAGE_DIR})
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
    install(FILES ${config} ${version} DESTINATION ${NUMTOOLS_PACKAGE_DIR})
endfunction()
if(NUMTOOLS_INSTALL)
    cmake_language(DEFER CALL numtools_install_package)
endif()
