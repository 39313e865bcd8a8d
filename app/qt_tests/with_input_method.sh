#!/bin/sh
# Runs a command with a real input method, ibus or fcitx5, that types Chinese with its chewing
# engine, on a session bus and in a home of its own; the display is the caller's.
#   with_input_method.sh ibus|fcitx5 COMMAND [ARGUMENT ...]
set -eu
# The session bus starts no services on request: asked for an input method that is not up yet,
# it would start one of its own, with the desktop's settings.
if [ -z "${QUELVAR_INPUT_METHOD_HOME:-}" ]; then
  home=$(mktemp -d)
  cat >"$home/bus.conf" <<'BUS'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
  QUELVAR_INPUT_METHOD_HOME=$home exec dbus-run-session --config-file="$home/bus.conf" -- "$0" "$@"
fi
kind=$1
shift
home=$QUELVAR_INPUT_METHOD_HOME
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
daemon=""
# The daemon writes its settings as it ends, into the home that goes after it.
stop() {
  if [ -n "$daemon" ]; then
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Up to a minute for the daemon to answer: a busy machine only takes longer.
ready() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || return 1
    sleep 0.1
  done
}

case $kind in
  ibus)
    ibus-daemon --replace --panel=disable --xim=false 2>"$home/daemon.log" &
    daemon=$!
    if ! ready ibus engine chewing; then
      printf '%s\n' "ibus did not take the chewing engine within 60 s:" >&2
      cat "$home/daemon.log" >&2
      exit 1
    fi
    export QT_IM_MODULE=ibus
    ;;
  fcitx5)
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    # Chewing is the group's input method, active in every new field.
    cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=chewing

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=chewing
Layout=

[GroupOrder]
0=Default
PROFILE
    cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
CONFIG
    fcitx5 --disable=all --enable=chewing,keyboard,dbus,dbusfrontend,xcb \
      >"$home/daemon.log" 2>&1 &
    daemon=$!
    if ! ready fcitx5-remote; then
      printf '%s\n' "fcitx5 did not answer within 60 s:" >&2
      cat "$home/daemon.log" >&2
      exit 1
    fi
    export QT_IM_MODULE=fcitx
    ;;
  *)
    printf '%s\n' "usage: with_input_method.sh ibus|fcitx5 COMMAND [ARGUMENT ...]" >&2
    exit 2
    ;;
esac
"$@"
