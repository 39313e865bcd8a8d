# SPDX-License-Identifier: MIT
# Checks of the icons, the desktop files, the manual page, the package and the Windows resource;
# each is registered where the tool it needs is found.
quelvar_find_check_tool(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME DesktopEntryIsValid COMMAND ${DESKTOP_FILE_VALIDATE}
                                            ${CMAKE_CURRENT_SOURCE_DIR}/${app_id}.desktop)
endif()

quelvar_find_check_tool(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME MetainfoIsValid
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_metainfo.sh ${APPSTREAMCLI}
                   ${CMAKE_CURRENT_BINARY_DIR}/${app_id}.metainfo.xml ${PROJECT_VERSION})
endif()

quelvar_find_check_tool(GROFF groff)
if(GROFF)
  add_test(NAME ManualPageRendersWithoutWarnings
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_manual_page.sh ${GROFF}
                   ${CMAKE_CURRENT_SOURCE_DIR}/quelvar.1)
endif()

quelvar_find_check_tool(WINDRES x86_64-w64-mingw32-windres)
if(WINDRES)
  add_test(NAME WindowsResourceCompiles
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_resource.sh ${WINDRES}
                   ${PROJECT_BINARY_DIR}/app/windows/quelvar.rc
                   ${CMAKE_CURRENT_SOURCE_DIR}/windows ${PROJECT_BINARY_DIR}/manifest
                   ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/windows-resource)
endif()

# The icons as made: each size's frame and marks, the exact enlargements, the ICO's sizes, the SVG.
add_executable(icons_tests icons_test.cpp)
target_include_directories(icons_tests PRIVATE ${PROJECT_SOURCE_DIR}/app)
target_compile_definitions(icons_tests PRIVATE QUELVAR_ICONS="${icons}")
target_link_libraries(icons_tests PRIVATE Qt6::Gui GTest::gtest_main)
add_dependencies(icons_tests icons)
gtest_discover_tests(icons_tests)

# The Windows build has no Qt to make its icon with; it takes the copy kept in packaging/windows,
# which must be what the icon source makes.
add_test(NAME WindowsIconIsMadeFromTheIconSource
         COMMAND ${CMAKE_COMMAND} -E compare_files ${icons}/quelvar.ico
                 ${CMAKE_CURRENT_SOURCE_DIR}/windows/quelvar.ico)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  quelvar_find_check_tool(DPKG_DEB dpkg-deb)
  quelvar_find_check_tool(LINTIAN lintian)
  quelvar_find_check_tool(XVFB Xvfb)
  # appstreamcli composes catalogs with a helper of its own, kept in libexec (Debian package
  # appstream-compose); looked for there first, and then said missing as any other tool.
  find_program(APPSTREAMCLI_COMPOSE appstreamcli-compose PATHS /usr/libexec)
  quelvar_find_check_tool(APPSTREAMCLI_COMPOSE appstreamcli-compose)
  if(DPKG_DEB AND LINTIAN AND XVFB AND DESKTOP_FILE_VALIDATE AND APPSTREAMCLI AND
     APPSTREAMCLI_COMPOSE)
    add_test(NAME DebianPackageInstallsAndRuns
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_package.sh ${PROJECT_BINARY_DIR}
                     ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/package
                     ${PROJECT_SOURCE_DIR}/scripts ${APPSTREAMCLI})
  endif()
endif()
