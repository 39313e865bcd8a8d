# SPDX-License-Identifier: MIT
# Run by CPack once it has made the Debian package: the modes that the package's ar archive gives
# its three members (debian-binary, control.tar.gz, data.tar.gz) are CPack's temporary files',
# which follow the umask of whoever made the package. They are written rw-r--r--, as dpkg-deb
# writes them, so that the package is the same under any umask.
foreach(package ${CPACK_PACKAGE_FILES})
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${package} end)
  # Past the archive's signature, "!<arch>\n", each member: a 60-byte header (name 16, time 12,
  # owner 6, group 6, mode 8, size 10, end 2), then its data, padded to an even length.
  set(header 8)
  while(header LESS end)
    math(EXPR mode "${header} + 40")
    math(EXPR size_at "${header} + 48")
    file(READ ${package} size OFFSET ${size_at} LIMIT 10)
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
                            sh ${package} ${mode} COMMAND_ERROR_IS_FATAL ANY)
    string(STRIP "${size}" size)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
