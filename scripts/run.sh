#!/bin/sh
# Builds the program and runs it. Without a display it runs on a virtual X display instead,
# saves a screenshot of the window, prints its path and closes the program.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target quelvar
program="$PWD/build/default/app/quelvar"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

title="Quelvar v1.0"
screenshot="$PWD/build/default/quelvar.png"
export DISPLAY=":$((100 + $$ % 100))"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
Xvfb "$DISPLAY" -screen 0 800x600x24 -dpi 96 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$program" &
quelvar=$!

tries=0
until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$quelvar" 2>/dev/null; then
    echo "The window did not appear." >&2
    exit 1
  fi
  sleep 0.1
done
sleep 0.5 # let the first paint land
xwd -silent -name "$title" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
kill "$quelvar"
wait "$quelvar" 2>/dev/null || true
echo "The window, on a virtual display: $screenshot"
