# The web preset's toolchain: Debian's Emscripten, with a compiler cache of the build's own (the
# web preset points EM_CACHE at it) that links to the prebuilt system libraries Debian ships, so
# nothing is rebuilt and nothing is written outside the build tree.
set(_system_cache /usr/share/emscripten/cache)
if(NOT EXISTS ${_system_cache}/sysroot)
  message(FATAL_ERROR "Emscripten's libraries are missing (${_system_cache}/sysroot): run scripts/setup-deps")
endif()
if(DEFINED ENV{EM_CACHE} AND NOT EXISTS $ENV{EM_CACHE}/sysroot)
  file(MAKE_DIRECTORY $ENV{EM_CACHE})
  file(CREATE_LINK ${_system_cache}/sysroot $ENV{EM_CACHE}/sysroot SYMBOLIC)
  file(COPY ${_system_cache}/sysroot_install.stamp DESTINATION $ENV{EM_CACHE})
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
