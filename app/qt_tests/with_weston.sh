#!/bin/sh
# Runs a command as a client of a weston of its own, with weston's desktop shell, which leaves the
# windows' title bars to them, on a plain background and with screenshots allowed
# (weston-screenshooter). The command finds it through WAYLAND_DISPLAY. Weston shows its screen in
# a window of a virtual X display of its own: unlike weston's headless screen, it has a keyboard,
# so that weston activates the windows it shows as a desktop does. Its pointer, which would land
# wherever the X pointer first meets weston's window, is drawn with a cursor theme of one clear
# pixel, weston's and the command's alike: the screenshots show the windows alone.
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
cursor-theme=clear
CONFIG
# An Xcursor file (little-endian): its header and table of one image, then the image, 1 by 1,
# its hot spot at 0, 0, one pixel of ARGB 0.
mkdir -p "$runtime/cursors/clear/cursors"
header='Xcur\020\0\0\0\0\0\1\0\1\0\0\0\2\0\375\377\030\0\0\0\034\0\0\0'
image='\044\0\0\0\2\0\375\377\030\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
# shellcheck disable=SC2059 # the bytes are the format's escapes
printf "$header$image" >"$runtime/cursors/clear/cursors/left_ptr"
export XDG_RUNTIME_DIR="$runtime" XCURSOR_PATH="$runtime/cursors" XCURSOR_THEME=clear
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
