# Warnings as errors for our own code; third-party headers come in as SYSTEM includes.
function(liftwell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # GCC 12 at -O3 reports overlapping copies, impossible sizes and out-of-bounds offsets inside
  # std::string's own copies that cannot happen (known false positives of -Wrestrict,
  # -Wstringop-overflow and -Warray-bounds in libstdc++'s char_traits.h; the latter two came with
  # the precompiled headers, which change what gets inlined); keep them visible without failing
  # the build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow
                                             -Wno-error=array-bounds)
  endif()
  # The browser build's clang 14 has only the experimental coroutine header (see Coroutine.h), and
  # warns that it is deprecated.
  if(EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()

# The programs allocate through mimalloc: the game runs threads beside its main one (sound, network,
# hints, the renderer's), and with threads glibc's allocator locks its arena on every call, while a
# level is built of thousands of small objects. Left out where a sanitizer brings its own allocator,
# and in the browser build.
option(LIFTWELL_MIMALLOC "Link the programs with the mimalloc allocator" ON)
set(LIFTWELL_USE_MIMALLOC OFF)
if(LIFTWELL_MIMALLOC AND NOT EMSCRIPTEN AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  find_package(mimalloc 2.0 CONFIG REQUIRED)
  set(LIFTWELL_USE_MIMALLOC ON)
endif()
function(liftwell_allocator target)
  if(LIFTWELL_USE_MIMALLOC)
    # Needed even though nothing names it: its malloc and free stand in for the C library's.
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
  endif()
endfunction()

# Collects every source under a folder so that adding a file needs no CMake edit.
function(liftwell_sources out_var dir)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out_var} ${_found} PARENT_SCOPE)
endfunction()

# The standard and third-party headers that most sources include, parsed once per target rather
# than once per source: they were about half of a typical source's compile time. Extra headers for
# one target (gtest for a test program) come as further arguments.
option(LIFTWELL_PCH "Precompile the common standard and third-party headers per target" ON)
set(LIFTWELL_PCH_HEADERS
  <algorithm> <cstdint> <filesystem> <functional> <map> <memory> <optional> <stdexcept> <string>
  <string_view> <utility> <vector>
  <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)
# The engine's scene and injection types, which nearly every game and render source includes.
set(LIFTWELL_ENGINE_PCH_HEADERS
  ${PROJECT_SOURCE_DIR}/engine/core/Component.h ${PROJECT_SOURCE_DIR}/engine/core/Node.h
  ${PROJECT_SOURCE_DIR}/engine/core/World.h ${PROJECT_SOURCE_DIR}/engine/di/Container.h)
function(liftwell_precompiled target)
  if(LIFTWELL_PCH)
    target_precompile_headers(${target} PRIVATE ${LIFTWELL_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# A test program builds its sources in batches (a unity build) on top of the precompiled headers:
# gtest's headers and macros are most of a test source's compile time. Helpers in a test source's
# anonymous namespace must therefore have names of their own across the program.
option(LIFTWELL_UNITY_TESTS "Build each test program's sources in batches" ON)
function(liftwell_test_program target)
  if(LIFTWELL_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes a batch's sources for headers and warns that a test derived from a fixture in its
    # source's anonymous namespace could differ between sources: each source is still its own.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  liftwell_precompiled(${target} <gtest/gtest.h> ${ARGN})
  liftwell_allocator(${target})
endfunction()
