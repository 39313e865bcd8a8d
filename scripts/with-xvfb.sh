#!/bin/sh
# Runs a command on a virtual X display of its own. The X server picks a free display number and
# reports it once it accepts clients; it is stopped however the command ends.
#   with-xvfb.sh COMMAND [ARGUMENT ...]
set -eu
work=$(mktemp -d)
xvfb=""
stop() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r number <"$work/display"; then
  printf '%s\n' "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
