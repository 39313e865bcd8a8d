#!/bin/sh
# The Windows program under Wine on the X display in DISPLAY: starts it, waits until its window
# can be seen, saves a screenshot of the window if asked, then ends it as a user does, with a
# click on 結束, and checks that it exits with code 0. Fails if any step fails. LIST_BUTTONS is
# the helper that tells where the window's buttons are. Runs in WINEPREFIX if one is given.
#   show-windows-program.sh PROGRAM.exe LIST_BUTTONS.exe [SCREENSHOT]
set -eu
program=$1
list_buttons=$2
screenshot=${3:-}
scripts=$(dirname "$0")
# One prefix for the program and the helper that looks at its window: the given WINEPREFIX, or one
# made for the run and removed after it.
own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  own_prefix=$WINEPREFIX
fi
export WINEPREFIX
"$scripts/with-wine.sh" "$program" &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true; [ -z "$own_prefix" ] || { wineserver -k 2>/dev/null || true; rm -rf "$own_prefix"; }' EXIT
# A new Wine prefix takes its time on a busy machine: over a minute on 2 cores under full load.
id=$("$scripts/wait-for-window.sh" 180 "$quelvar" "$(basename "$program")" Quelvar)
sleep 0.5 # let the first paint land
if [ -n "$screenshot" ]; then
  xwd -silent -id "$id" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi

place=$("$scripts/with-wine.sh" "$list_buttons" | tr -d '\r' | awk '$3 == "結束" { print $1, $2 }')
if [ -z "$place" ]; then
  printf '%s\n' "The window has no button 結束." >&2
  exit 1
fi
# Without a window manager, Windows screen coordinates are the X screen's.
# shellcheck disable=SC2086
xdotool mousemove $place click 1
code=0
wait "$quelvar" || code=$?
if [ "$code" -ne 0 ]; then
  printf '%s\n' "The program ended with code $code after a click on 結束." >&2
  exit 1
fi
printf '%s\n' "The window appeared and the program ended with code 0 after a click on 結束."
