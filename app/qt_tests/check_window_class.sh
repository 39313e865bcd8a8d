#!/bin/sh
# Starts the program on a virtual X display and checks that its window's class is the one its menu
# entry names in StartupWMClass, by which the desktop groups the window with its launcher.
#   check_window_class.sh PROGRAM DESKTOP_ENTRY SCRIPTS_FOLDER
set -eu
program=$1
class=$(sed -n 's/^StartupWMClass=//p' "$2")
scripts=$3
if [ -z "$class" ]; then
  printf '%s\n' "FAIL: the menu entry names no StartupWMClass"
  exit 1
fi
QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
quelvar=$!
trap 'kill "$quelvar" 2>/dev/null || true' EXIT
id=$("$scripts/wait-for-window.sh" 30 "$quelvar" "$class") || {
  printf '%s\n' "FAIL: no window of class $class appeared"
  exit 1
}
xprop -id "$id" WM_CLASS
