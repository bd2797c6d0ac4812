# Run by ctest (see tests.cmake) with BUILD_DIR and SOURCE_CONTENT. The prefix lies outside the
# build tree, as an installed game's does.
set(tmp $ENV{TMPDIR})
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 token)
set(WORK_DIR ${tmp}/liftwell-install-test-${token})
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

function(run_checked)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${WORK_DIR})
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run_checked(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(program liftwell-sim liftwell-content)
  if(NOT EXISTS ${prefix}/bin/${program})
    message(FATAL_ERROR "cmake --install did not install bin/${program}")
  endif()
endforeach()
if(NOT EXISTS ${prefix}/share/liftwell/settings/game.json)
  message(FATAL_ERROR "cmake --install did not install the content into share/liftwell")
endif()

# A level of the installed content plays to its end, from a folder that is neither tree.
run_checked(${prefix}/bin/liftwell-sim level ${prefix}/share/liftwell/levels/default/001.json --taps 0)
if(NOT out MATCHES "\"result\":")
  message(FATAL_ERROR "liftwell-sim printed no result line:\n${out}")
endif()
run_checked(${prefix}/bin/liftwell-content validate ${prefix}/share/liftwell/levels/default/001.json --jobs 1)

# Without the installed settings the programs refuse, naming the installed folder: they never read
# the checkout's content.
file(RENAME ${prefix}/share/liftwell/settings/game.json ${WORK_DIR}/game.json)
execute_process(COMMAND ${prefix}/bin/liftwell-sim level ${WORK_DIR}/game.json
  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "share/liftwell" OR err MATCHES "${SOURCE_CONTENT}")
  file(REMOVE_RECURSE ${WORK_DIR})
  message(FATAL_ERROR "without its content the installed liftwell-sim should refuse (exit 2) naming "
                      "share/liftwell, not use ${SOURCE_CONTENT}; got ${rc}:\n${out}\n${err}")
endif()

# --content-dir still names any folder.
run_checked(${prefix}/bin/liftwell-sim level ${SOURCE_CONTENT}/levels/default/001.json --content-dir ${SOURCE_CONTENT})
file(REMOVE_RECURSE ${WORK_DIR})
