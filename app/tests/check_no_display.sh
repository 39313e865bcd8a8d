#!/bin/sh
# Without a display to show the window on, the program says so in one line and ends with code 1:
# with no display named at all, and with a display named that is not there.
#   check_no_display.sh PROGRAM
set -eu
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0

expect_no_display() {
  description=$1
  shift
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" \
    2>"$runtime/stderr" || code=$?
  lines=$(wc -l <"$runtime/stderr")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] ||
    ! grep -q 'there is no display to show the window on$' "$runtime/stderr"; then
    echo "FAIL: $description: exit code $code, $lines lines on stderr:"
    cat "$runtime/stderr"
    failed=1
  else
    echo "$description: $(cat "$runtime/stderr") (exit code 1)"
  fi
}

expect_no_display "no display named"
expect_no_display "a Wayland display that is not there" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quelvar-no-such-display
exit "$failed"
