# Headless window tests run on Qt's offscreen platform with a screen large enough for the game.
set(ZERLA_OFFSCREEN_ENV
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/offscreen-screen.json"
    "SDL_AUDIODRIVER=dummy"
    "ASAN_OPTIONS=detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# zerla_add_test(name [WINDOWS] SOURCES files... LIBS libs... [ENV vars...])
# WINDOWS: the tests open windows, all inside one application object made by the shared main
# (tests/support/TestMain.cpp); without it, GoogleTest's own main runs them.
function(zerla_add_test name)
    cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WINDOWS)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} zerla_test_main)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZERLA_OFFSCREEN_ENV};${ARG_ENV}")
endfunction()
