# SPDX-License-Identifier: MIT
# Makes the Windows installer from a folder that holds its description (quelvar.wxs) and the files
# it takes, the same bits from the same files wherever and whenever it is made: the files' times,
# the package's summary dates and its cabinet's file dates are EPOCH's, and the product and
# package codes come from the version and the files.
#   cmake -D WIXL=... -D MSIBUILD=... -D MSIINFO=... -D FAKETIME=... -D STAGE=folder -D VERSION=...
#         -D MANUFACTURER=... -D EPOCH=seconds -D PACKAGE=out.msi -P make_package.cmake
set(files quelvar.exe LICENSE README.txt quelvar.ico quelvar.wxs)
set(content "")
set(bytes 0)
foreach(file ${files})
  file(SHA256 ${STAGE}/${file} hash)
  string(APPEND content "${hash} ${file}\n")
endforeach()
# What Apps & features shows as the program's size, in kilobytes.
foreach(file quelvar.exe LICENSE README.txt)
  file(SIZE ${STAGE}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

# Name-based codes under the upgrade code, which names the program for its life.
set(program D35683A3-17E2-4EEC-921C-2A65EA840519)
string(UUID product NAMESPACE ${program} NAME "product ${VERSION}\n${content}" TYPE SHA1 UPPER)
string(UUID package NAMESPACE ${program} NAME "package ${VERSION}\n${content}" TYPE SHA1 UPPER)

execute_process(COMMAND touch -d @${EPOCH} ${files} WORKING_DIRECTORY ${STAGE}
                COMMAND_ERROR_IS_FATAL ANY)
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(TIMESTAMP frozen "%Y-%m-%d %H:%M:%S" UTC)
# wixl dates the package's summary by the clock, which stands still at EPOCH for it; the files'
# own times, which date the cabinet's entries, faketime leaves as they are.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC NO_FAKE_STAT=1 ${FAKETIME} -f "${frozen}" ${WIXL} --arch x64
          -D Version=${VERSION} -D Manufacturer=${MANUFACTURER} -D ProductCode=${product}
          -D Size=${kilobytes} -o ${PACKAGE} quelvar.wxs
  # wixl looks for the files in the working folder first.
  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/mend_package.sh ${MSIBUILD} ${MSIINFO} ${PACKAGE}
                        {${package}} COMMAND_ERROR_IS_FATAL ANY)
