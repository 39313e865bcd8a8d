# SPDX-License-Identifier: MIT
# The Windows test programs under Wine. Each runs once, as the test named after it, in a Wine
# prefix and on a virtual X display of its own; then each of its tests is a test of its own that
# reads its result from that run, so that a failure names itself as on Linux.
include(GoogleTest)

# Each test's Wine prefix starts as a copy of one made once in the build (scripts/with-wine.sh).
set(QUELVAR_WINE_ENVIRONMENT QUELVAR_WINE_TEMPLATE=${PROJECT_BINARY_DIR}/wine-template)

# quelvar_wine_tests(TARGET [WORKING_DIRECTORY DIR] [ENVIRONMENT VAR=VALUE ...])
function(quelvar_wine_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "ENVIRONMENT")
  set(run ${CMAKE_COMMAND} -E env ${QUELVAR_WINE_ENVIRONMENT}
          ${PROJECT_SOURCE_DIR}/scripts/wine-gtest.sh ${CMAKE_CURRENT_BINARY_DIR}/${target}.log)
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${target} COMMAND ${run} $<TARGET_FILE:${target}>
           WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  set_tests_properties(${target} PROPERTIES FIXTURES_SETUP ${target}_run
                                            ENVIRONMENT "${arg_ENVIRONMENT}")
  # The tests are listed under Wine when ctest starts, where Wine is, not while building.
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${run})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES FIXTURES_REQUIRED ${target}_run)
endfunction()
