#!/bin/sh
# Runs a Windows program under Wine in a prefix of its own, made for the run and removed after it,
# and ends with the program's exit code. Given a WINEPREFIX, it runs in that one and leaves it.
#   with-wine.sh PROGRAM.exe [ARGUMENT ...]
set -eu
export WINEDEBUG=-all
# A new prefix would otherwise look for Wine's .NET and browser add-ons, and Wine would copy the
# Start-menu shortcuts that installers make into the desktop's own menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
# Wine's own fonts (fonts-wine) stand for the ones Windows has, "MS Sans Serif" and Marlett among
# them. Wine 10 finds them by itself; Wine 8 only in the prefix.
if [ -d /usr/share/wine/fonts ] && [ ! -e "$fonts/marlett.ttf" ]; then
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/* "$fonts/"
fi
if [ -n "${DISPLAY:-}" ] && [ ! -e "$WINEPREFIX/.unmanaged" ]; then
  # Without a window manager on the display, Wine would wait two seconds for one each time a
  # window with a caption is hidden; it draws and places such windows itself instead.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  touch "$WINEPREFIX/.unmanaged"
fi
code=0
wine "$@" || code=$?
exit "$code"
