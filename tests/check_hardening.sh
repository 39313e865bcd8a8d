#!/bin/sh
# Fails unless the program is hardened as Debian builds its packages and links only the Qt
# modules it uses. What the binary itself shows is read from it (readelf); _FORTIFY_SOURCE leaves
# no mark where every call is provably in bounds, so for it each of the program's own compilation
# units, as the binary's debug information lists them, is looked up in the build's record. What
# a build type cannot show is named as skipped.
#   check_hardening.sh PROGRAM BUILD_TYPE COMPILE_COMMANDS SOURCE_DIR
set -eu
program=$1
build_type=$2
commands=$3
sources=$4
failed=0
fail() {
  printf '%s\n' "FAIL: $*"
  failed=1
}

readelf -h "$program" | grep -q 'Type:.*DYN' || fail "not a position-independent executable"
readelf -d "$program" | grep -q 'FLAGS_1.*PIE' || fail "not marked PIE"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no RELRO segment"
readelf -d "$program" | grep -q 'BIND_NOW\|FLAGS_1.*NOW' || fail "RELRO is not full (no BIND_NOW)"
readelf --dyn-syms -W "$program" | grep -q ' __stack_chk_fail' || fail "no stack protector"

needed=$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so.*/\1/p' | sort | tr '\n' ' ')
[ "$needed" = "libQt6Core libQt6Gui libQt6Widgets " ] || fail "links Qt modules $needed, not libQt6Core libQt6Gui libQt6Widgets"
checked="PIE, full RELRO, stack protector; Qt modules: $needed"

units=$(readelf --debug-dump=info "$program" 2>/dev/null |
  awk '/DW_TAG_compile_unit/ { unit = 1; next } unit && /DW_AT_name/ { print $NF; unit = 0 }' |
  grep "^$sources/" | sort -u || true)
case "$build_type" in
  Debug | "")
    skipped="_FORTIFY_SOURCE, which glibc applies only to optimised code ($build_type build)" ;;
  *)
    if [ -z "$units" ]; then
      skipped="_FORTIFY_SOURCE: the program has no debug information to list its units ($build_type build)"
    else
      skipped=""
      for unit in $units; do
        awk -v file="\"file\": \"$unit\"" '/"command":/ { command = $0 } index($0, file) { print command }' \
          "$commands" | grep -q -- '-D_FORTIFY_SOURCE=2' || fail "$unit built without _FORTIFY_SOURCE=2"
      done
      checked="$checked; _FORTIFY_SOURCE=2 in $(printf '%s\n' "$units" | wc -l) units"
    fi ;;
esac

[ "$failed" -eq 0 ] && printf '%s\n' "hardened: $checked"
[ -n "$skipped" ] && printf '%s\n' "skipped: $skipped"
exit "$failed"
