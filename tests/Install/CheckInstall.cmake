# SPDX-FileCopyrightText: 2026 The Wendlebrook developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder, as a package build would, and checks that a desktop
# finds the application, that it runs there and finds the window program it hands over to, its
# icon, the watcher's autostart entry and user unit, and the software
# centres' metadata there, and that the entries and the metadata pass their validators without a
# warning.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DPREFIX=... -DSYSCONFDIR=... -DAPP_ID=...
#         -DWINDOW_FROM_LAUNCHER=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(root "${STAGE}${PREFIX}")
set(program "${root}/bin/wendlebrook")
cmake_path(ABSOLUTE_PATH WINDOW_FROM_LAUNCHER BASE_DIRECTORY "${root}/bin" NORMALIZE
           OUTPUT_VARIABLE window)
set(launcher "${root}/share/applications/wendlebrook.desktop")
set(autostart "${STAGE}${SYSCONFDIR}/xdg/autostart/wendlebrook-background.desktop")
set(unit "${root}/lib/systemd/user/wendlebrook-background.service")
set(metainfo "${root}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(path "${program}" "${window}" "${launcher}" "${autostart}" "${unit}" "${metainfo}"
        "${root}/share/icons/hicolor/scalable/apps/wendlebrook.svg"
        "${root}/share/doc/wendlebrook/copyright" "${root}/share/doc/wendlebrook/changelog.gz"
        "${root}/share/man/man1/wendlebrook.1.gz")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "Not installed: ${path}")
    endif()
endforeach()

# The installed program runs, and hands the tone over to the installed window program.
execute_process(COMMAND "${program}" --version RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "Wendlebrook ${VERSION}\n")
    message(FATAL_ERROR "${program} --version: ${status} ${output}")
endif()
set(tone "${STAGE}/tone.wav")
execute_process(COMMAND "${program}" --tone 440 --seconds 0.01 --output "${tone}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS "${tone}")
    message(FATAL_ERROR "${program} does not hand over to ${window}: ${status} ${output}")
endif()

function(expect_line file pattern)
    file(STRINGS "${file}" lines REGEX "${pattern}")
    if(NOT lines)
        message(FATAL_ERROR "${file} has no line matching ${pattern}")
    endif()
endfunction()
expect_line("${launcher}" "^Exec=wendlebrook$")
expect_line("${autostart}" "^Exec=wendlebrook --background$")
expect_line("${unit}" "^ExecStart=wendlebrook --background$")
expect_line("${launcher}" "^X-Purism-FormFactor=Workstation;Mobile;$")
expect_line("${launcher}" "^X-Geoclue-Reason=.+")

find_program(validate desktop-file-validate)
if(NOT validate)
    message(FATAL_ERROR "desktop-file-validate is missing: run scripts/setup")
endif()
foreach(entry "${launcher}" "${autostart}")
    execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "error|warning")
        message(FATAL_ERROR "${entry}: ${output}")
    endif()
endforeach()

# Without --no-net the validator would fetch the screenshots; a hint (I:) is not a warning.
find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
    message(FATAL_ERROR "appstreamcli is missing: run scripts/setup")
endif()
execute_process(COMMAND ${appstreamcli} validate --no-net --no-color ${metainfo}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[WE]:")
    message(FATAL_ERROR "${metainfo}: ${output}")
endif()
file(STRINGS "${metainfo}" release REGEX "<release version=\"${VERSION}\"")
if(NOT release)
    message(FATAL_ERROR "${metainfo} names no release ${VERSION}")
endif()
file(REMOVE_RECURSE "${STAGE}")
