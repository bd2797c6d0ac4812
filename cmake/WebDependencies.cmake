# The browser build's libraries. Emscripten brings libc++, GL ES 3 (WebGL 2), OpenAL and the
# browser's APIs; the header-only libraries the game uses (glm, fmt, nlohmann-json, stb) are the
# system's Debian headers, reached through a folder of links in the build tree so that nothing else
# of /usr/include (the host's C library) gets in the way of Emscripten's own.
set(LIFTWELL_SYSTEM_INCLUDE "/usr/include" CACHE PATH "Where the Debian header-only libraries are")
set(_links ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_links} ${_links}/stb)
foreach(_lib glm fmt nlohmann)
  if(NOT EXISTS ${LIFTWELL_SYSTEM_INCLUDE}/${_lib})
    message(FATAL_ERROR "${LIFTWELL_SYSTEM_INCLUDE}/${_lib} is missing: run scripts/setup-deps")
  endif()
  file(CREATE_LINK ${LIFTWELL_SYSTEM_INCLUDE}/${_lib} ${_links}/${_lib} SYMBOLIC)
endforeach()
foreach(_header stb_truetype.h stb_image.h stb_image_write.h)
  file(CREATE_LINK ${LIFTWELL_SYSTEM_INCLUDE}/stb/${_header} ${_links}/stb/${_header} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${_links})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_links})
# fmt as headers only: its library is not built for the browser.
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${_links})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
# stb's implementations are compiled once, in app/web.
add_library(liftwell_web_stb INTERFACE)
target_include_directories(liftwell_web_stb SYSTEM INTERFACE ${_links}/stb)
