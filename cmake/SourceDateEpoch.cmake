# SPDX-License-Identifier: MIT
# The time that every artefact carries where it carries one, so that one source builds the same
# bits wherever and whenever it is built: the caller's SOURCE_DATE_EPOCH; else the time of the
# checkout's last commit; else, outside a checkout, noon (UTC) of the changelog's last entry,
# QUELVAR_RELEASE_DATE. Read when the build is configured, again after each commit.
# Sets QUELVAR_SOURCE_DATE_EPOCH, in seconds since 1970.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(QUELVAR_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  return()
endif()
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE QUELVAR_SOURCE_DATE_EPOCH
                  RESULT_VARIABLE not_a_checkout OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE git_dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # HEAD's log grows with every commit and checkout.
  if(NOT not_a_checkout AND EXISTS ${git_dir}/logs/HEAD)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                                 ${git_dir}/logs/HEAD)
  endif()
endif()
if(NOT GIT_FOUND OR not_a_checkout OR NOT QUELVAR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  execute_process(COMMAND date -u -d "${QUELVAR_RELEASE_DATE} 12:00" +%s
                  OUTPUT_VARIABLE QUELVAR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
