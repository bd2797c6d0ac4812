# Runs one game script with liftwell-sim on a fresh data folder and compares what it prints with
# the script's .expected file. With LIFTWELL_UPDATE_EXPECTED=1 in the environment it writes the
# .expected file instead (scripts/update-game-expected does that for every script).
#
#   cmake -DSIM=liftwell-sim -DSCRIPT=dir/name.txt -DDATA_DIR=scratch/name -P RunGameScript.cmake
#
# A script line "# flags: --ads fail" passes those flags to the program. The compared text is the
# program's stdout (the dump lines); a run that exits with another status than 0 adds a last line
# "exit N: <stderr>", so refusals are checked too.

foreach(var SIM SCRIPT DATA_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunGameScript.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
get_filename_component(file "${SCRIPT}" NAME)
set(expected_file "${dir}/${name}.expected")

set(flags "")
file(STRINGS "${SCRIPT}" flag_lines REGEX "^# flags:")
foreach(line ${flag_lines})
  string(REGEX REPLACE "^# flags:[ \t]*" "" line_flags "${line}")
  separate_arguments(line_flags UNIX_COMMAND "${line_flags}")
  list(APPEND flags ${line_flags})
endforeach()

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
# Run from the script's folder with its bare name, so messages do not depend on the checkout's path.
execute_process(
  COMMAND "${SIM}" game --data-dir "${DATA_DIR}" --script "${file}" ${flags}
  WORKING_DIRECTORY "${dir}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  string(STRIP "${errors}" errors)
  string(APPEND output "exit ${status}: ${errors}\n")
endif()

if("$ENV{LIFTWELL_UPDATE_EXPECTED}" STREQUAL "1")
  file(WRITE "${expected_file}" "${output}")
  message(STATUS "wrote ${expected_file}")
  return()
endif()

if(NOT EXISTS "${expected_file}")
  message(FATAL_ERROR "${name}: there is no ${name}.expected; write it with scripts/update-game-expected "
                      "(and read it before committing). The run printed:\n${output}")
endif()
file(READ "${expected_file}" expected)
if(NOT output STREQUAL expected)
  file(WRITE "${DATA_DIR}.actual" "${output}")
  message(FATAL_ERROR "${name}: the output differs from ${expected_file}\n"
                      "--- expected\n${expected}--- actual (also in ${DATA_DIR}.actual)\n${output}"
                      "If the change is meant, run scripts/update-game-expected and commit the new file.")
endif()
