# zuduza_add_test(NAME name SOURCES a.cpp... LIBS lib... [ENV "A=b;C=d"] [TIMEOUT s])
# One QtTest executable per test, headless, with a pinned locale, and a config folder of its own that
# holds no settings and a state folder of its own, so that a person's own choices and records never reach a
# test.
function(zuduza_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE testsupport Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8;ASAN_OPTIONS=detect_leaks=0;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.config;XDG_STATE_HOME=${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.state;${T_ENV}")
endfunction()

# zuduza_add_script_test(NAME name SCRIPT path [ARGS ...] [TIMEOUT s])
# A shell-driven end-to-end test of a real program.
function(zuduza_add_script_test)
    cmake_parse_arguments(T "" "NAME;SCRIPT;TIMEOUT" "ARGS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 180)
    endif()
    add_test(NAME ${T_NAME} COMMAND bash ${T_SCRIPT} ${T_ARGS})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8;ASAN_OPTIONS=detect_leaks=0;ZUDUZA_BIN=${ZUDUZA_PROGRAM_DIR}")
endfunction()

# zuduza_add_unprivileged_test(TEST name FUNCTIONS f...)
# The test functions of the QtTest program `name` that need a user whom file permissions stop, run as
# such a user (nobody) when root runs the tests; test name_unprivileged.
function(zuduza_add_unprivileged_test)
    cmake_parse_arguments(T "" "TEST" "FUNCTIONS" ${ARGN})
    add_test(NAME ${T_TEST}_unprivileged
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/unprivileged.sh $<TARGET_FILE:${T_TEST}> ${T_FUNCTIONS})
    set_tests_properties(${T_TEST}_unprivileged PROPERTIES TIMEOUT 60
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8;ASAN_OPTIONS=detect_leaks=0")
endfunction()
