#!/bin/sh
# Starts the program under a Wayland compositor (weston, app/qt_tests/with_weston.sh) and checks that it stays up, prints
# nothing (no warning of Qt's about the platform or the window), and gives its window the app ID
# that ties it to its menu entry: the entry's file name without ".desktop".
#   check_wayland.sh WESTON PROGRAM DESKTOP_ENTRY
set -eu
if [ -z "${QUELVAR_UNDER_WESTON:-}" ]; then
  QUELVAR_UNDER_WESTON=1 exec "$(dirname "$0")/with_weston.sh" "$1" "$0" "$@"
fi
program=$2
app_id=$(basename "$3" .desktop)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The client's side of the protocol goes to stderr too, each line headed by a timestamp.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$work/stderr" &
quelvar=$!
# Until the window's first frame, a buffer attached to its surface: what Qt prints, it prints by
# then. A busy machine only takes longer.
tries=600
until grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$work/stderr"; do
  tries=$((tries - 1))
  if [ "$tries" -eq 0 ] || ! kill -0 "$quelvar" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
failed=0
if kill "$quelvar" 2>/dev/null; then
  wait "$quelvar" 2>/dev/null || true
  if [ "$tries" -eq 0 ]; then
    printf '%s\n' "FAIL: the window drew no frame within 60 s"
    failed=1
  fi
else
  code=0
  wait "$quelvar" || code=$?
  printf '%s\n' "FAIL: the program ended under Wayland with code $code, before its first frame"
  failed=1
fi
protocol='^ *\[ *[0-9.]*\] '
if grep -v "$protocol" "$work/stderr" >"$work/printed"; then
  printf '%s\n' "FAIL: the program printed:"
  cat "$work/printed"
  failed=1
fi
# An object is "xdg_toplevel@20" to libwayland before 1.23, "xdg_toplevel#20" since.
app_ids=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/stderr" |
  sort -u)
if [ "$app_ids" != "$app_id" ]; then
  printf '%s\n' "FAIL: the window's app IDs are '$app_ids', not '$app_id'"
  failed=1
fi
[ "$failed" -eq 0 ] &&
  printf '%s\n' "the program ran under Wayland (weston) as $app_id and printed nothing"
exit "$failed"
