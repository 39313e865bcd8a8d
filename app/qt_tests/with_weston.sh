#!/bin/sh
# Runs a command as a client of a weston of its own, with weston's desktop shell, which leaves the
# windows' title bars to them, on a plain background and with screenshots allowed
# (weston-screenshooter). The command finds it through WAYLAND_DISPLAY. Weston shows its screen in
# a window of a virtual X display of its own, whose keyboard it has, so that it activates the
# windows it shows as a desktop does. Weston's pointer rests in its screen's top-left corner.
#   with_weston.sh WESTON COMMAND [ARGUMENT ...]
set -eu
if [ -z "${QUELVAR_WESTON_ON_XVFB:-}" ]; then
  QUELVAR_WESTON_ON_XVFB=1 exec "$(dirname "$0")/../../scripts/with-xvfb.sh" "$0" "$@"
fi
weston=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=""
stop() {
  if [ -n "$compositor" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cat >"$runtime/weston.ini" <<'CONFIG'
[core]
shell=desktop-shell.so

[shell]
panel-position=none
background-color=0xff336699
CONFIG
export XDG_RUNTIME_DIR="$runtime"
# As large as the X display (scripts/with-xvfb.sh), whose pointer stays on it and so gives it the
# keyboard.
"$weston" --backend=x11-backend.so --use-pixman --width=800 --height=600 --debug \
  --config="$runtime/weston.ini" --socket=quelvar-test >"$runtime/weston.log" 2>&1 &
compositor=$!
tries=0
until [ -S "$runtime/quelvar-test" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$compositor" 2>/dev/null; then
    printf '%s\n' "FAIL: weston made no socket within 60 s, or ended:"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done
env -u DISPLAY WAYLAND_DISPLAY=quelvar-test "$@"
