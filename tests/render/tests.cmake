# The renderer and the desktop front end. The rendering test draws offscreen: SDL's "offscreen"
# video driver with Mesa's llvmpipe needs no display (GlWindow falls back to an X server such as
# xvfb-run's when that driver is missing).
if(TARGET desktop)
  file(GLOB RENDER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(render_tests ${RENDER_TESTS})
  target_link_libraries(render_tests PRIVATE desktop PkgConfig::ZLIB GTest::gtest GTest::gtest_main)
  target_include_directories(render_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(render_tests PRIVATE LIFTWELL_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
                             LIFTWELL_DESKTOP="$<TARGET_FILE:liftwell>")
  # The start-up test runs the program itself.
  add_dependencies(render_tests liftwell)
  liftwell_warnings(render_tests)
  liftwell_test_program(render_tests)
  gtest_discover_tests(render_tests DISCOVERY_TIMEOUT 60)
endif()
