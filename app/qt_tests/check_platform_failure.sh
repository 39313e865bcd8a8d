#!/bin/sh
# Without a display to show the window on, the program says so in one line and ends with code 1:
# with no display named at all, and with a display named that is not there. When the platform
# fails for another reason, the one line gives that reason.
#   check_platform_failure.sh PROGRAM
set -eu
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0

expect_line() {
  description=$1
  line=$2
  shift 2
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" \
    2>"$runtime/stderr" || code=$?
  lines=$(wc -l <"$runtime/stderr")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] ||
    ! grep -qF "$line" "$runtime/stderr"; then
    printf '%s\n' "FAIL: $description: exit code $code, $lines lines on stderr:"
    cat "$runtime/stderr"
    failed=1
  else
    printf '%s\n' "$description: $(cat "$runtime/stderr") (exit code 1)"
  fi
}

no_display="there is no display to show the window on"
expect_line "no display named" "$no_display"
expect_line "a Wayland display that is not there" "$no_display" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quelvar-no-such-display
expect_line "a platform that does not exist" 'Could not find the Qt platform plugin "nosuch"' \
  QT_QPA_PLATFORM=nosuch
exit "$failed"
