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

# The suites whose few tests each run a whole battle, tower floor or program: one CTest test per test,
# so that none of them holds a runner for half a minute or more on a loaded machine.
set(per_test_suites BattleModesTest HeroTowerFloorTest EveryBattleType/SceneOpenTest HeadlessProgramTest
    BossRoomTest)

add_test(SuiteResultsCleared "${VELMO_CMAKE}" -E rm -rf "${results}")
set_tests_properties(SuiteResultsCleared PROPERTIES FIXTURES_SETUP velmo_suites)

# One CTest test; its result file is N.json for suite N of the listing, N.K.json for test K of a split
# suite (CheckSuiteResults.cmake reads them so).
function(velmo_suite_test name filter result)
    add_test("${name}" "${VELMO_TESTS_EXE}" "--gtest_filter=${filter}" "--gtest_output=json:${results}/${result}")
    set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${VELMO_SOURCE_DIR}" TIMEOUT 300
                                              FIXTURES_REQUIRED velmo_suites)
endfunction()

# Suite lines end in "." (a typed suite's may carry "  # TypeParam = ..."); test lines are indented (a
# parameterised test's may carry "  # GetParam() = ...").
file(STRINGS "${list_file}" lines)
set(index -1)
set(split -1)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.(  #.*)?$")
        set(suite "${CMAKE_MATCH_1}")
        math(EXPR index "${index} + 1")
        set(test_index 0)
        # (list(FIND): the script runs under CTest's old policies, where if() has no IN_LIST.)
        list(FIND per_test_suites "${suite}" split)
        if(split EQUAL -1)
            velmo_suite_test("${suite}" "${suite}.*" "${index}.json")
        endif()
    elseif(line MATCHES "^  ([^ ]+)" AND NOT split EQUAL -1)
        velmo_suite_test("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}" "${index}.${test_index}.json")
        math(EXPR test_index "${test_index} + 1")
    endif()
endforeach()

add_test(EveryTestRanOnce "${VELMO_CMAKE}" "-DLIST=${list_file}" "-DRESULTS=${results}" -P
         "${CMAKE_CURRENT_LIST_DIR}/CheckSuiteResults.cmake")
set_tests_properties(EveryTestRanOnce PROPERTIES FIXTURES_CLEANUP velmo_suites)
