#!/bin/sh
# One Wine prefix and one virtual X display for a whole run of the Windows tests, in DIR: "start"
# makes them afresh (ctest's fixture setup), "stop" removes them (its cleanup), and "run" runs a
# command in them. The Wine server stays up between the tests, so that each starts in a fraction of
# a second. Run before "start" (as when CMake lists a program's tests while building), the command
# gets the prefix alone, made on first use, and no display.
#   wine-session.sh start DIR | stop DIR | run DIR COMMAND [ARGUMENT ...]
set -eu
action=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
scripts=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="$dir/prefix"

stop() {
  wineserver -k 2>/dev/null || true
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

case $action in
  start)
    stop
    mkdir -p "$dir"
    mkfifo "$dir/display.fifo"
    # Detached from the test's output, which ctest reads until every writer has closed it.
    setsid Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp \
      3>"$dir/display.fifo" >"$dir/xvfb.log" 2>&1 </dev/null &
    echo $! >"$dir/xvfb.pid"
    if ! read -r number <"$dir/display.fifo"; then
      echo "Xvfb did not start:" >&2
      cat "$dir/xvfb.log" >&2
      exit 1
    fi
    echo ":$number" >"$dir/display"
    mkdir -p "$WINEPREFIX"
    wineserver -p >/dev/null 2>&1 </dev/null
    # Wine's services, started here, stay with the server; they too must not hold the output.
    DISPLAY=":$number" "$scripts/with-wine.sh" wineboot -i >"$dir/wineboot.log" 2>&1 </dev/null
    echo "Wine prefix $WINEPREFIX on display :$number"
    ;;
  stop)
    stop
    ;;
  run)
    if [ -f "$dir/display" ]; then
      DISPLAY=$(cat "$dir/display")
      export DISPLAY
    fi
    # Windows programs end their lines with CR LF; the tests' names and output are read as text.
    # The output goes through a file: Wine's desktop process, started with the first window, stays
    # with the server and would hold a pipe open.
    output="$dir/output.$$"
    code=0
    "$@" >"$output.out" 2>"$output.err" </dev/null || code=$?
    tr -d '\r' <"$output.out"
    tr -d '\r' <"$output.err" >&2
    rm -f "$output.out" "$output.err"
    exit "$code"
    ;;
  *)
    echo "wine-session.sh: start, stop or run, not $action" >&2
    exit 2
    ;;
esac
