# Compiler and linker settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)

# Warnings as errors on our own targets only; dependencies keep their own settings.
# The library's parts are linked statically, into the DLL or into a test; the DLL's exports are
# named by hostbridge/OrvanScanUI.def alone, so the public headers' export marks stay empty here.
function(orvan_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_compile_definitions(${target} PRIVATE ORVANSCANUI_STATIC)
endfunction()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601)
    # The DLL and the programs import only system DLLs.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()

if(ORVAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The Windows headers, precompiled once a target: a change to one source file then rebuilds in seconds.
set(ORVAN_WINDOWS_HEADERS <windows.h> <windowsx.h> <commctrl.h> <objidl.h> <gdiplus.h> <shlobj.h>
    <string> <vector> <memory> <functional> <algorithm>)
function(orvan_windows_target target)
    orvan_target_defaults(${target})
    target_precompile_headers(${target} PRIVATE ${ORVAN_WINDOWS_HEADERS})
endfunction()
