# The scenario runner, checked from outside: its output lines and its answers to bad input.
add_executable(sim_tests ${CMAKE_CURRENT_LIST_DIR}/SimTest.cpp)
target_link_libraries(sim_tests PRIVATE GTest::gtest GTest::gtest_main nlohmann_json::nlohmann_json)
target_compile_definitions(sim_tests PRIVATE
  LIFTWELL_SIM="$<TARGET_FILE:liftwell-sim>"
  LIFTWELL_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
  LIFTWELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(sim_tests liftwell-sim)
liftwell_warnings(sim_tests)
gtest_discover_tests(sim_tests DISCOVERY_TIMEOUT 60)

# Game scripts: liftwell-sim game runs each tests/headless/game/<name>.txt on a fresh data folder and
# its output must equal <name>.expected (scripts/update-game-expected rewrites those files).
file(GLOB GAME_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/game/*.txt)
foreach(script ${GAME_SCRIPTS})
  get_filename_component(script_name ${script} NAME_WE)
  add_test(NAME game_script.${script_name}
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:liftwell-sim> -DSCRIPT=${script}
                   -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/game-scripts/${script_name}
                   -P ${CMAKE_CURRENT_LIST_DIR}/RunGameScript.cmake)
  # Each plays whole levels: started early, they do not leave one core busy at the end of a run.
  set_tests_properties(game_script.${script_name} PROPERTIES COST 100)
endforeach()
