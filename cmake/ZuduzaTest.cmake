# zuduza_add_test(NAME name
#     SOURCES a.cpp... [LIBS lib...] [UNPRIVILEGED function...]  a QtTest program built from the sources
#   | SCRIPT path [ARGS arg...]                                  a bash script
#   | COMMAND program [arg...]                                   any other program (a target's name is its file)
#     [LABELS label...] [ENV "A=b;C=d"] [TIMEOUT s])
#
# Every test runs with a pinned locale and a home, config, data, state and cache folder of its own, made
# empty before each run (test-homes/<name> in the build folder), so that a person's own choices and
# records never reach a test and a test leaves nothing in the person's home. QtTest programs run headless.
#
# Labels: unit (fast and in-process; the default for SOURCES), e2e (real programs, X servers, bus peers;
# the default otherwise), slow (about ten seconds or more). `ctest -L unit` is the quick run.
#
# UNPRIVILEGED names test functions that need a user whom file permissions stop: when root runs the tests,
# they run again as nobody in the test <name>_unprivileged.
set(ZUDUZA_TEST_LABELS unit e2e slow)
set(ZUDUZA_TEST_ENVIRONMENT LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 ASAN_OPTIONS=detect_leaks=0
    ZUDUZA_BIN=${ZUDUZA_PROGRAM_DIR})
set(ZUDUZA_TEST_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/../tests/support)

# Qt's test library names the test's source and build folders in every file that uses it, for
# QFINDTESTDATA, which no test here calls. Without them a test file compiles to the same object in any
# clone, so the compiler cache reuses it across clones.
get_target_property(_zuduza_qttest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _zuduza_qttest_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_zuduza_qttest_definitions}")

function(zuduza_add_test)
    cmake_parse_arguments(T "" "NAME;SCRIPT;TIMEOUT" "SOURCES;LIBS;UNPRIVILEGED;ARGS;COMMAND;LABELS;ENV" ${ARGN})
    if(T_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zuduza_add_test(${T_NAME}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
    endif()
    set(env ${ZUDUZA_TEST_ENVIRONMENT})
    if(T_SOURCES)
        _zuduza_require_strict_warnings(${T_NAME} ${T_SOURCES})
        add_executable(${T_NAME} ${T_SOURCES})
        target_link_libraries(${T_NAME} PRIVATE testsupport Qt6::Test ${T_LIBS})
        set(command $<TARGET_FILE:${T_NAME}>)
        set(kind unit)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    elseif(T_SCRIPT)
        set(command bash ${T_SCRIPT} ${T_ARGS})
        set(kind e2e)
    elseif(T_COMMAND)
        set(command ${T_COMMAND})
        list(GET command 0 program)
        if(TARGET ${program})
            list(POP_FRONT command)
            list(PREPEND command $<TARGET_FILE:${program}>)
        endif()
        set(kind e2e)
    else()
        message(FATAL_ERROR "zuduza_add_test(${T_NAME}): give SOURCES, SCRIPT or COMMAND")
    endif()
    if(NOT T_LABELS)
        set(T_LABELS ${kind})
    endif()
    if(NOT T_TIMEOUT AND kind STREQUAL "unit")
        set(T_TIMEOUT 120)
    elseif(NOT T_TIMEOUT)
        set(T_TIMEOUT 180)
    endif()
    list(APPEND env ${T_ENV})

    _zuduza_register_test(${T_NAME} "${command}")
    if(T_UNPRIVILEGED)
        _zuduza_register_test(${T_NAME}_unprivileged
            "bash;${ZUDUZA_TEST_SUPPORT}/unprivileged.sh;$<TARGET_FILE:${T_NAME}>;${T_UNPRIVILEGED}")
    endif()
endfunction()

# The test itself, in its own folders; reads the caller's labels, environment and timeout.
function(_zuduza_register_test name command)
    foreach(label IN LISTS T_LABELS)
        if(NOT label IN_LIST ZUDUZA_TEST_LABELS)
            message(FATAL_ERROR "zuduza_add_test(${name}): label ${label} is none of ${ZUDUZA_TEST_LABELS}")
        endif()
    endforeach()
    add_test(NAME ${name}
        COMMAND bash ${ZUDUZA_TEST_SUPPORT}/isolated.sh ${CMAKE_BINARY_DIR}/test-homes/${name} ${command})
    # The slow tests start first, so that a parallel run does not end waiting on one begun last. CTest
    # replaces these guesses with the times it measured once a build folder has run its tests.
    if(slow IN_LIST T_LABELS)
        set(cost 100)
    elseif(e2e IN_LIST T_LABELS)
        set(cost 10)
    else()
        set(cost 1)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}" ENVIRONMENT "${env}"
        COST ${cost})
endfunction()

# A QtTest program fails on any Qt warning it does not expect: its init() calls failOnUnexpectedWarnings()
# (tests/support/strictwarnings.h). Checked here so that a new test cannot forget it.
function(_zuduza_require_strict_warnings name)
    foreach(source IN LISTS ARGN)
        get_filename_component(source ${source} ABSOLUTE)
        if(source MATCHES "/tst_[^/]*\\.cpp$")
            file(READ ${source} text)
            string(FIND "${text}" "failOnUnexpectedWarnings();" at)
            if(at EQUAL -1)
                message(FATAL_ERROR "zuduza_add_test(${name}): ${source} never calls failOnUnexpectedWarnings()")
            endif()
        endif()
    endforeach()
endfunction()
