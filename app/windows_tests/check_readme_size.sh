#!/bin/sh
# Checks that README.md tells the Windows program's size as the build makes it: "`quelvar.exe` of
# about N KB", N the size in kilobytes to the nearest ten.
#   check_readme_size.sh README.md PROGRAM.exe
set -eu
told=$(sed -n 's/.*`quelvar\.exe` of about \([0-9][0-9]*\) KB.*/\1/p' "$1")
bytes=$(wc -c <"$2")
made=$(((bytes + 5120) / 10240 * 10))
if [ -z "$told" ]; then
  echo "FAIL: README.md tells no size of quelvar.exe"
  exit 1
fi
if [ "$told" != "$made" ]; then
  echo "FAIL: README.md says about $told KB; quelvar.exe is $bytes bytes, about $made KB"
  exit 1
fi
echo "README.md: quelvar.exe of about $made KB ($bytes bytes)"
