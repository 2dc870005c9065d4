# Installs the build into a staging folder, as a package build would, and checks that a desktop
# finds the application, its icon and the watcher's autostart entry and user unit there.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DPREFIX=... -DSYSCONFDIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(root "${STAGE}${PREFIX}")
set(launcher "${root}/share/applications/wendlebrook.desktop")
set(autostart "${STAGE}${SYSCONFDIR}/xdg/autostart/wendlebrook-background.desktop")
set(unit "${root}/lib/systemd/user/wendlebrook-background.service")
foreach(path "${root}/bin/wendlebrook" "${launcher}" "${autostart}" "${unit}"
        "${root}/share/icons/hicolor/scalable/apps/wendlebrook.svg")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "Not installed: ${path}")
    endif()
endforeach()

function(expect_line file pattern)
    file(STRINGS "${file}" lines REGEX "${pattern}")
    if(NOT lines)
        message(FATAL_ERROR "${file} has no line matching ${pattern}")
    endif()
endfunction()
expect_line("${launcher}" "^Exec=wendlebrook$")
expect_line("${autostart}" "^Exec=wendlebrook --background$")
expect_line("${unit}" "^ExecStart=wendlebrook --background$")

find_program(validate desktop-file-validate)
if(NOT validate)
    message(FATAL_ERROR "desktop-file-validate is missing: run scripts/setup")
endif()
foreach(entry "${launcher}" "${autostart}")
    execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "error")
        message(FATAL_ERROR "${entry}: ${output}")
    endif()
endforeach()
file(REMOVE_RECURSE "${STAGE}")
