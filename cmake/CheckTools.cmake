# SPDX-License-Identifier: MIT
# Tools that single checks need. A build without one leaves its checks out and says so; the test
# command sets QUELVAR_REQUIRE_ALL_CHECKS, so that there no check can go missing.
function(quelvar_find_check_tool variable program)
  find_program(${variable} ${program})
  if(${variable})
    return()
  endif()
  if(QUELVAR_REQUIRE_ALL_CHECKS)
    message(FATAL_ERROR "${program} is missing; the checks that need it cannot run")
  endif()
  message(STATUS "Leaving out the checks that need ${program}: not found")
endfunction()

# The same for a plugin of Qt's that single checks need, of the given type ("platformthemes").
function(quelvar_find_check_qt_plugin variable type name)
  find_file(${variable} lib${name}.so PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${type}
            NO_DEFAULT_PATH)
  if(${variable})
    return()
  endif()
  if(QUELVAR_REQUIRE_ALL_CHECKS)
    message(FATAL_ERROR "Qt's ${type} plugin ${name} is missing; the checks that need it cannot run")
  endif()
  message(STATUS "Leaving out the checks that need Qt's ${type} plugin ${name}: not found")
endfunction()
