# SPDX-License-Identifier: MIT
# The Debian package, and what Debian expects in it beside the program: the manual page and the
# changelog compressed as Debian compresses them (gzip -9, no timestamp), the licences as a
# machine-readable copyright file made from LICENSE, and lintian's one override. These go into the
# package alone (debian_files.cmake, which CPack runs on the staged package, as it runs
# debian_archive.cmake on the package made): a plain install, which a distribution packages in its
# own way, has none of them.

# LICENSE's licence text as the copyright format writes it.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 text)
string(STRIP "${text}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(QUELVAR_LICENSE_TEXT " ${text}")
configure_file(debian/copyright.in copyright @ONLY)

execute_process(COMMAND date -u -R -d "${QUELVAR_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE QUELVAR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(debian/changelog.in changelog @ONLY)

foreach(source ${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_SOURCE_DIR}/quelvar.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${name}.gz COMMAND gzip -9 -n -c ${source} > ${name}.gz
                     DEPENDS ${source})
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(debian_docs ALL DEPENDS ${compressed})

# The one finding of lintian's that the package answers with an override (see the file). Only a
# lintian that knows the finding accepts an override of it: the one of Debian 13 does, the one of
# Debian 12, whose AppStream does not report it, calls the override an error.
set(QUELVAR_LINTIAN_OVERRIDES "")
find_program(LINTIAN_EXPLAIN_TAGS lintian-explain-tags)
if(LINTIAN_EXPLAIN_TAGS)
  execute_process(COMMAND ${LINTIAN_EXPLAIN_TAGS} appstream-metadata-validation-failed
                  RESULT_VARIABLE unknown_tag OUTPUT_QUIET ERROR_QUIET)
  if(unknown_tag EQUAL 0)
    set(QUELVAR_LINTIAN_OVERRIDES ${CMAKE_CURRENT_SOURCE_DIR}/debian/lintian-overrides)
  endif()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian_files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian_archive.cmake)
configure_file(debian_files.cmake.in debian_files.cmake @ONLY)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: Qt's platform plugins, and the Ming face, without which every
# Chinese text is a row of boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming")
# What the window is better with: native Wayland windows (else through X), Qt's own texts in
# Chinese (the edit fields' menu), and the Latin faces it is designed in (else others stand in).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the postal code of a town in Taiwan")
# CPack puts the summary first and the lines below after it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small window for looking up Taiwan's three-digit postal codes. Pick a
county or city, then one of its towns, and press the confirm button: the
town's code appears.
.
The directory of 26 counties and cities and their 369 towns is built in,
with names and codes as the postal service published them before the 2010
mergers; the codes are still in use. The program needs no network and
keeps no files. Its window is in Traditional Chinese.")
# The packaged program is stripped; the build folder keeps the program with its debug information.
set(CPACK_STRIP_FILES ON)
