#!/bin/sh
# Starts the program on the X display in DISPLAY, waits until its window can be seen, saves a
# screenshot of it if asked, and closes the program. Fails if the window does not appear. The
# window is found by its X11 class, the program's name.
#   show-window.sh PROGRAM [SCREENSHOT]
set -eu
program=$1
screenshot=${2:-}
QT_QPA_PLATFORM=xcb "$program" &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true' EXIT
# A sanitizer build on a busy machine can take ten seconds to show its window; the cap is generous.
id=$("$(dirname "$0")/wait-for-window.sh" 120 "$quelvar" "$(basename "$program")")
if [ -n "$screenshot" ]; then
  sleep 0.5 # let the first paint land
  xwd -silent -id "$id" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi
