#!/bin/sh
# The Windows program under Wine on the X display in DISPLAY loads the system's accessibility
# (oleacc, and oleaut32 with it) only once a screen reader asks about its window: not for its
# first paint, and at once when asked. The loads are read in Wine's trace of the program's own
# process. Ends the program with a click on 結束.
#   check_accessibility_on_ask.sh PROGRAM.exe ASK_SCREEN_READER.exe LIST_BUTTONS.exe
set -eu
program=$1
ask=$2
list_buttons=$3
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trace=$(mktemp)
WINEDEBUG=+pid,+loaddll "$scripts/with-wine.sh" "$program" 2>"$trace" &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$trace"' EXIT
fail() {
  printf '%s\n' "FAIL: $*"
  exit 1
}
"$scripts/wait-for-window.sh" 180 "$quelvar" "$(basename "$program")" Quelvar >/dev/null
sleep 0.5 # let the first paint land
# The program's process is the one that loaded it; Wine heads each line with it ("0024:0028:").
loaded() {
  process=$(awk -F: -v program="$(basename "$program")" 'index($0, program "\"") { print $1; exit }' "$trace")
  [ -n "$process" ] || fail "no trace of the program's loads"
  grep "^$process:" "$trace" | grep -i -o '[a-z0-9]*\.dll' | sort -u
}
early=$(loaded | grep -i -x -E 'oleacc\.dll|oleaut32\.dll' || true)
[ -z "$early" ] || fail "loaded before a screen reader asked: $early"
"$scripts/with-wine.sh" "$ask" || fail "the county box did not answer"
sleep 0.5
loaded | grep -q -i -x 'oleacc\.dll' || fail "oleacc was not loaded once a screen reader asked"

place=$("$scripts/with-wine.sh" "$list_buttons" | tr -d '\r' | awk '$3 == "結束" { print $1, $2 }')
[ -n "$place" ] || fail "the window has no button 結束"
# shellcheck disable=SC2086
xdotool mousemove $place click 1
wait "$quelvar" || fail "the program ended with code $? after a click on 結束"
printf '%s\n' "oleacc and oleaut32 were loaded only once a screen reader asked."
