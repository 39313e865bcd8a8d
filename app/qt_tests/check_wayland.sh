#!/bin/sh
# Starts the program under a headless Wayland compositor and checks that it stays up and prints
# nothing: no warning of Qt's about the platform or the window.
#   check_wayland.sh WESTON PROGRAM
set -eu
weston=$1
program=$2
runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=""
cleanup() {
  if [ -n "$compositor" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime"

"$weston" --backend=headless-backend.so --socket=quelvar-test >"$runtime/weston.log" 2>&1 &
compositor=$!
tries=0
until [ -S "$runtime/quelvar-test" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$compositor" 2>/dev/null; then
    echo "FAIL: weston did not start:"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done

env -u DISPLAY WAYLAND_DISPLAY=quelvar-test QT_QPA_PLATFORM=wayland "$program" \
  2>"$runtime/stderr" &
quelvar=$!
sleep 2
failed=0
if kill "$quelvar" 2>/dev/null; then
  wait "$quelvar" 2>/dev/null || true
else
  echo "FAIL: the program ended under Wayland"
  failed=1
fi
if [ -s "$runtime/stderr" ]; then
  echo "FAIL: the program printed:"
  cat "$runtime/stderr"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "the program ran under Wayland (weston, headless) and printed nothing"
exit "$failed"
