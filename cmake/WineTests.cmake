# SPDX-License-Identifier: MIT
# The Windows tests under Wine: every test of a GoogleTest program is a test of its own, as on
# Linux, and all of them run in one Wine prefix on one virtual X display, made afresh for each run
# by the fixture "wine" and removed after it.
include(GoogleTest)
set(QUELVAR_WINE_SESSION ${PROJECT_BINARY_DIR}/wine-session)
set(wine_session ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh)
add_test(NAME WineSessionStarts COMMAND ${wine_session} start ${QUELVAR_WINE_SESSION})
add_test(NAME WineSessionEnds COMMAND ${wine_session} stop ${QUELVAR_WINE_SESSION})
set_tests_properties(WineSessionStarts PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(WineSessionEnds PROPERTIES FIXTURES_CLEANUP wine)

# Registers each test of TARGET, run in the session; the tests listed after the program are given
# to gtest_discover_tests as they are. Tests that give real input share the one display, one at a
# time.
function(quelvar_wine_tests target)
  set_property(
    TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${wine_session} run ${QUELVAR_WINE_SESSION}
                              ${PROJECT_SOURCE_DIR}/scripts/with-wine.sh)
  # Listed when ctest starts, not while building, so that Wine runs only where the tests run.
  gtest_discover_tests(
    ${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${ARGN}
    PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display TIMEOUT 300)
endfunction()

# A command run in the session.
function(quelvar_wine_test name)
  add_test(NAME ${name} COMMAND ${wine_session} run ${QUELVAR_WINE_SESSION} ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display
                                           TIMEOUT 300)
endfunction()
