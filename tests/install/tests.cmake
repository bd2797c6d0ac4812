# cmake --install into a temporary prefix gives programs that run from anywhere on the installed
# content alone: checked from another working folder, and again with the installed settings taken
# away, which must fail rather than fall back to this checkout's content/.
add_test(NAME InstalledTree.RunsOnItsOwnContent
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DSOURCE_CONTENT=${PROJECT_SOURCE_DIR}/content
    -P ${CMAKE_CURRENT_LIST_DIR}/InstalledTree.cmake)
set_tests_properties(InstalledTree.RunsOnItsOwnContent PROPERTIES TIMEOUT 300 COST 1000)
