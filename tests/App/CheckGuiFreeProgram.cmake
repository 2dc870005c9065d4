# SPDX-FileCopyrightText: 2026 The Wendlebrook developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program that runs the terminal view and the watcher needs a GUI library, itself
# or through the libraries it needs: its static libraries' links end up in its own.
#   cmake -DPROGRAM=... -P CheckGuiFreeProgram.cmake
find_program(readelf readelf REQUIRED)
execute_process(COMMAND ${readelf} -d ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE dynamic
                ERROR_VARIABLE dynamic)
if(NOT status EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*libQt6Core")
    message(FATAL_ERROR "Cannot read what ${PROGRAM} needs: ${dynamic}")
endif()
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE closure
                ERROR_VARIABLE closure)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM}: ${closure}")
endif()
set(gui "libQt6(Gui|Quick|Qml|WebEngine|Multimedia|OpenGL|Svg|Widgets)[^ \n]*")
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*${gui}" direct "${dynamic}")
string(REGEX MATCHALL "${gui}" indirect "${closure}")
if(direct OR indirect)
    message(FATAL_ERROR "${PROGRAM} needs a GUI library: ${direct} ${indirect}")
endif()
