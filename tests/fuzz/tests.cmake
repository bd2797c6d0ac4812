# Fuzz targets (tests/fuzz/targets/fuzz_NAME.cpp), one per input a player or a damaged disk can
# hand the program. In the fuzz preset (clang, LIFTWELL_FUZZ) they are libFuzzer programs run by
# scripts/fuzz; in every other build each is linked with a replay main and runs as the ctest
# fuzz_replay.NAME over its seed corpus (tests/fuzz/corpus/NAME) and every input that once made it
# fail (tests/fixtures/fuzz/NAME).
file(GLOB LIFTWELL_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets/fuzz_*.cpp)
foreach(source ${LIFTWELL_FUZZ_TARGETS})
  get_filename_component(target ${source} NAME_WE)
  string(REPLACE "fuzz_" "" input ${target})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE game)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE LIFTWELL_FUZZ_DIR="${CMAKE_CURRENT_LIST_DIR}")
  liftwell_warnings(${target})
  if(LIFTWELL_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp)
    add_test(NAME fuzz_replay.${input}
             COMMAND ${target} ${CMAKE_CURRENT_LIST_DIR}/corpus/${input}
                     ${PROJECT_SOURCE_DIR}/tests/fixtures/fuzz/${input})
  endif()
endforeach()
