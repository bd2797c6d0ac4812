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
