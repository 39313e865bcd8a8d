#!/bin/sh
# Waits until a window of the given X11 class, and with the given text in its name if one is
# given, can be seen on the display in DISPLAY, while the process PID lives; prints its X window
# id. Fails after SECONDS.
#   wait-for-window.sh SECONDS PID CLASS [NAME]
set -eu
seconds=$1
pid=$2
class=$3
name=${4:-}
window() {
  xwininfo -root -tree | awk -v class="(\"$class\" \"$class\")" -v name="$name" \
    'index($0, class) && index($0, name) { print $1; exit }'
}
# A child that ended and was not yet waited for is a zombie, which kill -0 still finds.
alive() {
  kill -0 "$pid" 2>/dev/null && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null
}
tries=0
until id=$(window) && [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable; do
  tries=$((tries + 1))
  if ! alive; then
    printf '%s\n' "The program ended before a window of class $class${name:+ named $name} appeared." >&2
    exit 1
  fi
  if [ "$tries" -gt $((seconds * 10)) ]; then
    printf '%s\n' "No window of class $class${name:+ named $name} appeared within $seconds s." >&2
    exit 1
  fi
  sleep 0.1
done
printf '%s\n' "$id"
