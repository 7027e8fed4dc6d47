# A program that plays battles on the tests' headless battle driver (tests/support/BattleDriver) with the
# tests' sample set-ups and recordings (the battle benchmark and fuzz target).
function(velmo_use_battle_driver target)
  target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/BattleDriver.cpp"
                                   "${PROJECT_SOURCE_DIR}/tests/support/VirtualClock.cpp")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${target} PRIVATE VELMO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
