#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a temporary root, and checks
# its dependencies, its files, and that the installed program starts headless and stays up.
#   check_package.sh BUILD_FOLDER WORK_FOLDER
set -eu
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/root"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log"
package=$(ls "$work"/quelvar_*.deb)
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

version=$(dpkg-deb -f "$package" Version)
[ "$version" = "1.0.0.0" ] || fail "package version $version"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-arphic-uming \
  fonts-dejavu-core fonts-liberation; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done

dpkg -x "$package" "$work/root"
root=$work/root
for file in usr/bin/quelvar usr/share/applications/org.quelvar.Quelvar.desktop \
  usr/share/metainfo/org.quelvar.Quelvar.metainfo.xml \
  usr/share/icons/hicolor/32x32/apps/org.quelvar.Quelvar.png; do
  [ -f "$root/$file" ] || fail "missing $file"
done
# A PNG's width and height are the 4-byte words at offsets 16 and 20.
size=$(od -An -tx1 -j16 -N8 "$root/usr/share/icons/hicolor/32x32/apps/org.quelvar.Quelvar.png" |
  tr -d ' \n')
[ "$size" = "0000002000000020" ] || fail "icon is not 32 x 32 ($size)"
desktop-file-validate "$root/usr/share/applications/org.quelvar.Quelvar.desktop" ||
  fail "desktop entry invalid"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quelvar" 2>/dev/null &
program=$!
sleep 2
if kill -0 "$program" 2>/dev/null; then kill "$program"; else fail "the installed program ended"; fi
wait "$program" 2>/dev/null || true

# Under a virtual X display the window itself can be seen.
display=":$((150 + $$ % 100))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
xvfb=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$root/usr/bin/quelvar" 2>/dev/null &
program=$!
sleep 2
DISPLAY=$display xwininfo -name "Quelvar v1.0" 2>/dev/null | grep -q IsViewable ||
  fail "the installed program shows no window"
kill -0 "$program" 2>/dev/null || fail "the installed program ended under X"
kill "$program" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
rm -rf "$XDG_RUNTIME_DIR"

[ "$failed" -eq 0 ] && echo "package $(basename "$package"): Depends $depends"
exit "$failed"
