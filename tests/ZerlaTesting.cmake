include(GoogleTest)

# zerla_add_test(name [WINDOWS] [ALONE] SOURCES files... LIBS libs...)
# WINDOWS: the tests open windows, all inside one application object made by the shared main
# (tests/support/TestMain.cpp); without it, GoogleTest's own main runs them.
# ALONE: each case runs with no other test beside it, for cases that play sound in real time and fall behind on a
# machine busy with the others.
# Every test process sets its own environment defaults (tests/support/TestEnvironment.cpp): headless windows, a
# silent sound device.
# Each case is a CTest entry of its own, named <executable>.<suite>.<case>, so that one case runs alone
# (ctest -R) and the cases of a slow executable run side by side.
function(zerla_add_test name)
    cmake_parse_arguments(ARG "WINDOWS;ALONE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WINDOWS)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} zerla_test_main)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE zerla_test_environment)
    # Listing runs at build time, on a machine that may be busy compiling.
    set(alone "")
    if(ARG_ALONE)
        set(alone PROPERTIES RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${alone})
endfunction()
