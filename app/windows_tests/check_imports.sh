#!/bin/sh
# Checks that the Windows program imports only DLLs that every Windows 10 and 11 has, and tells
# its size.
#   check_imports.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
program=$2
allowed="ADVAPI32.dll COMCTL32.dll GDI32.dll KERNEL32.dll msvcrt.dll ole32.dll USER32.dll"
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort)
failed=0
for dll in $imports; do
  case " $allowed " in
    *" $dll "*) ;;
    *) printf '%s\n' "FAIL: imports $dll, which not every Windows has"; failed=1 ;;
  esac
done
[ -n "$imports" ] || { printf '%s\n' "FAIL: no imports read"; failed=1; }
printf '%s: %s bytes; imports' "$(basename "$program")" "$(wc -c <"$program")"
# shellcheck disable=SC2086
printf ' %s' $imports
printf '\n'
exit "$failed"
