#!/bin/sh
# Builds the program and runs it. Without a display it runs on a virtual X display instead,
# saves a screenshot of the window, prints its path and closes the program.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset program
cmake --build --preset program
program="$PWD/build/program/app/quelvar"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

screenshot="$PWD/build/program/quelvar.png"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
scripts/with-xvfb.sh scripts/show-window.sh "$program" "$screenshot"
printf '%s\n' "The window, on a virtual display: $screenshot"
