# libjpeg-turbo and GoogleTest come from Debian's packages and are built into the build folder.
include(ExternalProject)

# libjpeg-turbo has no MinGW package: its Debian source is fetched once into build/_sources
# and built here for this build's platform.
set(ORVAN_SOURCES_DIR ${CMAKE_SOURCE_DIR}/build/_sources)
set(JPEG_SOURCE_DIR ${ORVAN_SOURCES_DIR}/libjpeg-turbo)
if(NOT EXISTS ${JPEG_SOURCE_DIR}/CMakeLists.txt)
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/setup/fetch-sources ${ORVAN_SOURCES_DIR}
                    RESULT_VARIABLE fetch_result)
    if(NOT fetch_result EQUAL 0)
        message(FATAL_ERROR "could not fetch the libjpeg-turbo source package")
    endif()
endif()

set(JPEG_PREFIX ${CMAKE_BINARY_DIR}/_deps/jpeg)
set(JPEG_LIBRARY ${JPEG_PREFIX}/lib/libjpeg.a)
set(jpeg_args -DCMAKE_INSTALL_PREFIX=${JPEG_PREFIX} -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_BUILD_TYPE=Release
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON
    -DCMAKE_C_FLAGS=${CMAKE_C_FLAGS_INIT})
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND jpeg_args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
ExternalProject_Add(libjpeg_turbo
    SOURCE_DIR ${JPEG_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/_deps/jpeg-build
    CMAKE_ARGS ${jpeg_args}
    BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
    # The source package's install rules know no components: the library and its four headers are
    # copied instead.
    INSTALL_COMMAND ${CMAKE_COMMAND} -E make_directory ${JPEG_PREFIX}/lib ${JPEG_PREFIX}/include
            COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a ${JPEG_LIBRARY}
            COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
                    <SOURCE_DIR>/jerror.h ${JPEG_PREFIX}/include
    BUILD_BYPRODUCTS ${JPEG_LIBRARY}
    UPDATE_COMMAND "" PATCH_COMMAND "")
file(MAKE_DIRECTORY ${JPEG_PREFIX}/include)
add_library(orvan_jpeg STATIC IMPORTED GLOBAL)
set_target_properties(orvan_jpeg PROPERTIES IMPORTED_LOCATION ${JPEG_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${JPEG_PREFIX}/include)
add_dependencies(orvan_jpeg libjpeg_turbo)
add_library(orvan::jpeg ALIAS orvan_jpeg)

if(ORVAN_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
