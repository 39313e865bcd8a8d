#!/bin/sh
# Starts the program on the X display in DISPLAY, waits until its window can be seen, saves a
# screenshot of it if asked, and closes the program. Fails if the window does not appear. The
# window is found by its X11 class, the program's name.
#   show-window.sh PROGRAM [SCREENSHOT]
set -eu
program=$1
screenshot=${2:-}
class=$(basename "$program")
QT_QPA_PLATFORM=xcb "$program" &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true' EXIT
window() {
  xwininfo -root -tree | awk -v class="(\"$class\" \"$class\")" 'index($0, class) { print $1; exit }'
}
# Up to 30 s: a sanitizer build on a busy machine can take ten to show its window.
tries=0
until id=$(window) && [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$quelvar" 2>/dev/null; then
    echo "The window did not appear." >&2
    exit 1
  fi
  sleep 0.1
done
if [ -n "$screenshot" ]; then
  sleep 0.5 # let the first paint land
  xwd -silent -id "$id" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi
