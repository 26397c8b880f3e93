# Installs the build into a scratch prefix, checks that every file a host's developer needs is there,
# then builds a C host from the installed headers and import library alone and runs it beside the
# installed DLL.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -DC_COMPILER=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB public_headers RELATIVE ${SOURCE_DIR}/include ${SOURCE_DIR}/include/OrvanScanUI/*.h)
set(expected bin/OrvanScanUI.dll bin/OrvanScanHost.exe lib/libOrvanScanUI.dll.a
    share/doc/OrvanScanUI/libjpeg-turbo/LICENSE.md share/doc/OrvanScanUI/libjpeg-turbo/README.ijg)
foreach(header ${public_headers})
    list(APPEND expected include/${header})
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND ${C_COMPILER} -std=c11 -Wall -Wextra -Werror -I${PREFIX}/include
                        ${SOURCE_DIR}/tests/include/InstalledHost.c ${PREFIX}/lib/libOrvanScanUI.dll.a
                        -static -o ${PREFIX}/bin/InstalledHost.exe
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a C host does not build from the installed files")
endif()
execute_process(COMMAND ${SOURCE_DIR}/tools/wine/run ${PREFIX}/bin/InstalledHost.exe RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed C host answered ${result}")
endif()
message(STATUS "installed: ${expected}")
