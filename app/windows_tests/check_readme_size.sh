#!/bin/sh
# Checks that README.md tells the Windows program's size as the build makes it: "`quelvar.exe` of
# N to M KB", the size in kilobytes to the nearest ten between the two, which are what the
# cross compilers of Debian 12 and 13 make.
#   check_readme_size.sh README.md PROGRAM.exe
set -eu
told=$(sed -n 's/.*`quelvar\.exe` of \([0-9][0-9]*\) to \([0-9][0-9]*\) KB.*/\1 \2/p' "$1")
bytes=$(wc -c <"$2")
made=$(((bytes + 5120) / 10240 * 10))
if [ -z "$told" ]; then
  printf '%s\n' "FAIL: README.md tells no size of quelvar.exe"
  exit 1
fi
read -r least most <<END
$told
END
if [ "$made" -lt "$least" ] || [ "$made" -gt "$most" ]; then
  printf '%s\n' "FAIL: README.md says $least to $most KB; quelvar.exe is $bytes bytes, about $made KB"
  exit 1
fi
printf '%s\n' "README.md: quelvar.exe of $least to $most KB; this one $made KB ($bytes bytes)"
