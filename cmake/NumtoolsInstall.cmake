# SPDX-License-Identifier: MIT
# The install rules that the Numtools libraries share.

# numtools_install_headers(<library target> <headers...>)
# Installs public headers, included as <Numtools/...>, and records them under the library
# that a program links to use them: the test that compiles each installed header on its
# own reads the record, so that a new header is covered once it is installed.
function(numtools_install_headers target)
    install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Numtools)
    get_property(targets GLOBAL PROPERTY NUMTOOLS_HEADER_TARGETS)
    if(NOT target IN_LIST targets)
        set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADER_TARGETS ${target})
    endif()
    set_property(GLOBAL APPEND PROPERTY NUMTOOLS_HEADERS_${target} ${ARGN})
endfunction()
