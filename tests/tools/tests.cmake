# The content tool: its solver, generator and validator in-process, its command line, and the
# shipped catalogues validated by the tool itself.
if(TARGET content_tool)
  file(GLOB TOOLS_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(tools_tests ${TOOLS_TESTS})
  target_link_libraries(tools_tests PRIVATE content_tool GTest::gtest GTest::gtest_main)
  target_include_directories(tools_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(tools_tests PRIVATE LIFTWELL_TOOLS_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/tools")
  liftwell_warnings(tools_tests)
  liftwell_test_program(tools_tests)
  gtest_discover_tests(tools_tests DISCOVERY_TIMEOUT 60)

  # Every shipped level, both catalogues: it loads, its solution wins, its summary is true. The
  # sanitizer build leaves it to ShippedContent's in-process replay of the same solutions (the
  # command line adds nothing there but half a minute).
  if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    add_test(NAME content.ValidateShippedLevels
             COMMAND liftwell-content validate ${PROJECT_SOURCE_DIR}/content/levels)
  endif()
endif()
