#!/bin/sh
# Builds the Debian package from the build folder and has Debian's checker judge it; then unpacks
# it into a temporary root and checks its dependencies, its files, and that the installed program
# starts headless and shows its window on a virtual X display.
#   check_package.sh BUILD_FOLDER VERSION WORK_FOLDER SCRIPTS_FOLDER
set -eu
build=$1
version=$2
work=$3
scripts=$4
rm -rf "$work"
mkdir -p "$work/root"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log"
package=$(ls "$work"/quelvar_*.deb)
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Any error or warning of lintian's fails the check; its notes are shown.
lintian --fail-on error,warning --tag-display-limit 0 "$package" || fail "lintian rejects the package"

[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-arphic-uming \
  fonts-dejavu-core fonts-liberation; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
[ "$(dpkg-deb -f "$package" Recommends)" = "qt6-wayland" ] || fail "does not recommend qt6-wayland"

dpkg -x "$package" "$work/root"
root=$work/root
for file in usr/bin/quelvar usr/share/applications/org.quelvar.Quelvar.desktop \
  usr/share/metainfo/org.quelvar.Quelvar.metainfo.xml \
  usr/share/icons/hicolor/32x32/apps/org.quelvar.Quelvar.png usr/share/man/man1/quelvar.1.gz \
  usr/share/doc/quelvar/copyright usr/share/doc/quelvar/changelog.gz; do
  [ -f "$root/$file" ] || fail "missing $file"
done
readelf -S "$root/usr/bin/quelvar" | grep -q '\.symtab' && fail "the program is not stripped"
# A PNG's width and height are the 4-byte words at offsets 16 and 20.
size=$(od -An -tx1 -j16 -N8 "$root/usr/share/icons/hicolor/32x32/apps/org.quelvar.Quelvar.png" |
  tr -d ' \n')
[ "$size" = "0000002000000020" ] || fail "icon is not 32 x 32 ($size)"
desktop-file-validate "$root/usr/share/applications/org.quelvar.Quelvar.desktop" ||
  fail "desktop entry invalid"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quelvar" 2>/dev/null &
program=$!
sleep 2
if kill "$program" 2>/dev/null; then wait "$program" 2>/dev/null || true; else
  fail "the installed program ended"
fi

# On a virtual X display the window itself can be seen.
"$scripts/with-xvfb.sh" "$scripts/show-window.sh" "$root/usr/bin/quelvar" 2>/dev/null ||
  fail "the installed program shows no window under X"

[ "$failed" -eq 0 ] && echo "package $(basename "$package"): Depends $depends"
exit "$failed"
