# orvan_add_test(NAME SOURCES file... [LIBS target...] [PROPERTIES name value...])
# Builds one GoogleTest program; its tests are named NAME.Suite.Case, so `./check NAME` runs them.
# PROPERTIES are set on each of its tests (RUN_SERIAL TRUE for tests that show windows or take the focus).
# Windows programs run under Wine through tools/wine/run, which ./check prepares.
include(GoogleTest)

function(orvan_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;PROPERTIES")
    add_executable(${name} ${arg_SOURCES})
    set(test_properties "")
    if(arg_PROPERTIES)
        set(test_properties PROPERTIES ${arg_PROPERTIES})
    endif()
    orvan_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gmock GTest::gtest_main)
    if(WIN32)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine/run)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${test_properties})
endfunction()
