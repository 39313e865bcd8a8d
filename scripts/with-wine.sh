#!/bin/sh
# Runs a Windows program under Wine in a prefix of its own, made for the run and removed after it,
# and ends with the program's exit code. Given a WINEPREFIX, it runs in that one and leaves it.
# Given QUELVAR_WINE_TEMPLATE, a folder, a new or empty prefix starts as a copy of one made there
# once for the installed Wine: Wine takes seconds to set up a prefix, a copy a fraction of one.
#   with-wine.sh PROGRAM.exe [ARGUMENT ...]
set -eu
# Wine says nothing of its own unless the caller asks for a channel (WINEDEBUG=+loaddll).
export WINEDEBUG="${WINEDEBUG:--all}"
# A new prefix would otherwise look for Wine's .NET and browser add-ons, and Wine would copy the
# Start-menu shortcuts that installers make into the desktop's own menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Wine's own fonts (fonts-wine) stand for the ones Windows has, "MS Sans Serif" and Marlett among
# them. Wine 10 finds them by itself; Wine 8 only in the prefix.
add_fonts() {
  fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -d /usr/share/wine/fonts ] && [ ! -e "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/* "$fonts/"
  fi
}

# Windows draws the Chinese that a face lacks in its own Traditional Chinese face, "Microsoft
# JhengHei", whose blanks are narrow; WenQuanYi Micro Hei (fonts-wqy-microhei) stands for it.
stand_in_chinese_face() {
  if [ ! -e "$WINEPREFIX/.chinese-face" ] && fc-list -q 'WenQuanYi Micro Hei'; then
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v 'Microsoft JhengHei' /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
    touch "$WINEPREFIX/.chinese-face"
  fi
}

# Without a window manager on the display, Wine would wait two seconds for one each time a window
# with a caption is hidden; it draws and places such windows itself instead.
unmanage() {
  if [ ! -e "$WINEPREFIX/.unmanaged" ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    touch "$WINEPREFIX/.unmanaged"
  fi
}

# The template serves the tests, whose displays have no window manager. It is named after what
# makes it (Wine, its fonts, this script), so that a change makes a new one, and copied only once
# Wine's server has written it out and ended. The name is read in the C locale: a test in another
# language would otherwise name another template, and remove this one while other tests copy it.
copy_template() {
  key=$({
    export LC_ALL=C
    wine --version
    ls -l /usr/share/wine/fonts 2>/dev/null || true
    fc-list -q 'WenQuanYi Micro Hei' && echo 'WenQuanYi Micro Hei'
    cat "$0"
  } | cksum | cut -d' ' -f1)
  template="$QUELVAR_WINE_TEMPLATE/$key"
  if [ ! -d "$template" ]; then
    mkdir -p "$QUELVAR_WINE_TEMPLATE"
    new=$(mktemp -d "$QUELVAR_WINE_TEMPLATE/new.XXXXXX")
    (
      trap 'wineserver -k 2>/dev/null || true; rm -rf "$new"' EXIT
      WINEPREFIX=$new
      export WINEPREFIX
      add_fonts
      stand_in_chinese_face
      unmanage
      wineserver -w
      # Another run may have made it meanwhile; its copy stands.
      if mv -T "$new" "$template" 2>/dev/null; then
        find "$QUELVAR_WINE_TEMPLATE" -mindepth 1 -maxdepth 1 ! -name "$key" ! -name 'new.*' \
          -exec rm -rf {} +
      fi
    )
  fi
  cp -a "$template/." "$WINEPREFIX/"
}

if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fi
if [ -n "${QUELVAR_WINE_TEMPLATE:-}" ] &&
  { [ ! -e "$WINEPREFIX" ] || [ -z "$(ls -A "$WINEPREFIX")" ]; }; then
  copy_template
fi
add_fonts
stand_in_chinese_face
[ -z "${DISPLAY:-}" ] || unmanage
code=0
wine "$@" || code=$?
exit "$code"
