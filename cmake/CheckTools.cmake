# SPDX-License-Identifier: MIT
# Tools that single checks need. A build without one leaves its checks out and says so; the test
# command sets QUELVAR_REQUIRE_ALL_CHECKS, so that there no check can go missing.

# Says so where the tool of a check that `variable` should name was not found.
function(quelvar_report_check_tool variable what)
  if(${variable})
    return()
  endif()
  if(QUELVAR_REQUIRE_ALL_CHECKS)
    message(FATAL_ERROR "${what} is missing; the checks that need it cannot run")
  endif()
  message(STATUS "Leaving out the checks that need ${what}: not found")
endfunction()

function(quelvar_find_check_tool variable program)
  find_program(${variable} ${program})
  quelvar_report_check_tool(${variable} ${program})
endfunction()

# A plugin of Qt's, of the given type ("platformthemes").
function(quelvar_find_check_qt_plugin variable type name)
  find_file(${variable} lib${name}.so PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${type}
            NO_DEFAULT_PATH)
  quelvar_report_check_tool(${variable} "Qt's ${type} plugin ${name}")
endfunction()

# What scripts/with-zh-tw-locale.sh needs to make the zh_TW locale for a run: localedef and the
# locale's source. ZH_TW_LOCALE is true where both are found.
function(quelvar_find_zh_tw_locale)
  quelvar_find_check_tool(LOCALEDEF localedef)
  # On the build machine: a cross build would look for files in the target's tree.
  if(EXISTS /usr/share/i18n/locales/zh_TW)
    set(source /usr/share/i18n/locales/zh_TW)
  endif()
  quelvar_report_check_tool(source "the zh_TW locale's source (package locales)")
  if(LOCALEDEF AND source)
    set(ZH_TW_LOCALE TRUE PARENT_SCOPE)
  else()
    set(ZH_TW_LOCALE FALSE PARENT_SCOPE)
  endif()
endfunction()
