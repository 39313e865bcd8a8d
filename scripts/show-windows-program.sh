#!/bin/sh
# The Windows program under Wine on the X display in DISPLAY: starts it, waits until its window
# can be seen, saves a screenshot of the window if asked, then ends it as a user does, with a
# click on 結束, and checks that it exits with code 0. Fails if any step fails.
#   show-windows-program.sh PROGRAM.exe [SCREENSHOT]
set -eu
program=$1
screenshot=${2:-}
class=$(basename "$program")
scripts=$(dirname "$0")
"$scripts/with-wine.sh" "$program" &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true' EXIT
window() {
  xwininfo -root -tree | awk -v class="(\"$class\" \"$class\")" \
    'index($0, class) && index($0, "Quelvar") { print $1; exit }'
}
tries=0
until id=$(window) && [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$quelvar" 2>/dev/null; then
    echo "The window did not appear." >&2
    exit 1
  fi
  sleep 0.1
done
sleep 0.5 # let the first paint land
if [ -n "$screenshot" ]; then
  xwd -silent -id "$id" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi

# 結束's middle is 31 and 28 pixels from the client area's lower right corner (221 x 76), and a
# border of at most 3 pixels around it; the window may be scaled to its text.
geometry=$(xwininfo -id "$id")
value() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
width=$(value Width)
x=$(($(value 'Absolute upper-left X') + width - 3 - 31 * (width - 6) / 221))
y=$(($(value 'Absolute upper-left Y') + $(value Height) - 3 - 28 * (width - 6) / 221))
xdotool mousemove "$x" "$y" click 1
code=0
wait "$quelvar" || code=$?
trap - EXIT
if [ "$code" -ne 0 ]; then
  echo "The program ended with code $code after a click on 結束." >&2
  exit 1
fi
echo "The window appeared and the program ended with code 0 after a click on 結束."
