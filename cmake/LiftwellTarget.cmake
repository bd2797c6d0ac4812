# Warnings as errors for our own code; third-party headers come in as SYSTEM includes.
function(liftwell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# Collects every source under a folder so that adding a file needs no CMake edit.
function(liftwell_sources out_var dir)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out_var} ${_found} PARENT_SCOPE)
endfunction()
