# Fuzz targets (tests/fuzz/targets/fuzz_NAME.cpp), one per input a player or a damaged disk can
# hand the program. In the clang sanitizer builds (the asan and fuzz presets, LIFTWELL_FUZZ) they
# are libFuzzer programs run by scripts/fuzz; in the others each is linked with a replay main. Either
# way, where tests are built, the ctest fuzz_replay.NAME runs the target over its seed corpus
# (tests/fuzz/corpus/NAME) and every input that once made it fail (tests/fixtures/fuzz/NAME).
file(GLOB LIFTWELL_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets/fuzz_*.cpp)
foreach(source ${LIFTWELL_FUZZ_TARGETS})
  get_filename_component(target ${source} NAME_WE)
  string(REPLACE "fuzz_" "" input ${target})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE game)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE LIFTWELL_FUZZ_DIR="${CMAKE_CURRENT_LIST_DIR}")
  # At the top of the build folder whichever folder takes them in, where scripts/fuzz runs them.
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  liftwell_warnings(${target})
  set(inputs ${CMAKE_CURRENT_LIST_DIR}/corpus/${input})
  set(failures ${PROJECT_SOURCE_DIR}/tests/fixtures/fuzz/${input})
  if(LIFTWELL_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    # libFuzzer with -runs=0 runs every input in the folders it is given once, and stops at the
    # first failure; it refuses a folder that does not exist.
    if(EXISTS ${failures})
      list(APPEND inputs ${failures})
    endif()
    set(replay ${target} -runs=0 ${inputs})
  else()
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp)
    set(replay ${target} ${inputs} ${failures})
  endif()
  if(LIFTWELL_BUILD_TESTS)
    add_test(NAME fuzz_replay.${input} COMMAND ${replay})
  endif()
endforeach()
