# Warnings as errors for our own code; third-party headers come in as SYSTEM includes.
function(liftwell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (a known false
  # positive of -Wrestrict); keep it visible without failing the build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  # The browser build's clang 14 has only the experimental coroutine header (see Coroutine.h), and
  # warns that it is deprecated.
  if(EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()

# Collects every source under a folder so that adding a file needs no CMake edit.
function(liftwell_sources out_var dir)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out_var} ${_found} PARENT_SCOPE)
endfunction()
