# Run by CTest when it reads the test list: one CTest test per GoogleTest suite, so that a process
# starts once per suite (a crash still fails only its suite), and a last test, EveryTestRanOnce, that
# checks from the suites' own result files that every test ran exactly once.
#
# Set by the including file: VELMO_TESTS_EXE (the test program), VELMO_TESTS_DIR (its build folder),
# VELMO_CMAKE (cmake itself), VELMO_SOURCE_DIR (the repository: suites run there, as the shuffled run of
# `make test` does, so that both runs resolve relative search paths alike).
# The suite list is cached beside the program and read again only when the program is newer.

set(list_file "${VELMO_TESTS_DIR}/velmo_tests.list")
set(results "${VELMO_TESTS_DIR}/suite-results")

if(NOT EXISTS "${VELMO_TESTS_EXE}")
    add_test(velmo_tests_NOT_BUILT "${VELMO_TESTS_EXE}")
    return()
endif()
if(NOT EXISTS "${list_file}" OR "${VELMO_TESTS_EXE}" IS_NEWER_THAN "${list_file}")
    execute_process(COMMAND "${VELMO_TESTS_EXE}" --gtest_list_tests WORKING_DIRECTORY "${VELMO_TESTS_DIR}"
                    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_err RESULT_VARIABLE listed TIMEOUT 120)
    if(NOT listed EQUAL 0)
        # A program that cannot list its tests fails the run as a test of its own.
        add_test(velmo_tests_NOT_LISTED "${VELMO_TESTS_EXE}" --gtest_list_tests)
        return()
    endif()
    file(WRITE "${list_file}" "${listing}")
endif()

# Suite lines end in "." (a typed suite's may carry "  # TypeParam = ..."); test lines are indented.
file(STRINGS "${list_file}" lines)
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.(  #.*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
endforeach()

add_test(SuiteResultsCleared "${VELMO_CMAKE}" -E rm -rf "${results}")
set_tests_properties(SuiteResultsCleared PROPERTIES FIXTURES_SETUP velmo_suites)

set(index 0)
foreach(suite IN LISTS suites)
    add_test("${suite}" "${VELMO_TESTS_EXE}" "--gtest_filter=${suite}.*"
             "--gtest_output=json:${results}/${index}.json")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${VELMO_SOURCE_DIR}" TIMEOUT 300
                                               FIXTURES_REQUIRED velmo_suites)
    math(EXPR index "${index} + 1")
endforeach()

add_test(EveryTestRanOnce "${VELMO_CMAKE}" "-DLIST=${list_file}" "-DRESULTS=${results}" -P
         "${CMAKE_CURRENT_LIST_DIR}/CheckSuiteResults.cmake")
set_tests_properties(EveryTestRanOnce PROPERTIES FIXTURES_CLEANUP velmo_suites)
