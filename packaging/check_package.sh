#!/bin/sh
# Builds the Debian package from the build folder and has Debian's checker judge it; then unpacks
# it into a temporary root and checks its dependencies, its files, the licences its copyright file
# names, the catalog record a software centre makes of it, and that the installed program starts
# headless and shows its window on a virtual X display. Last, a plain install, which a
# distribution packages in its own way, must have none of Debian's own files.
#   check_package.sh BUILD_FOLDER VERSION WORK_FOLDER SCRIPTS_FOLDER APPSTREAMCLI
set -eu
build=$1
version=$2
work=$3
scripts=$4
appstreamcli=$5
rm -rf "$work"
mkdir -p "$work/root"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log"
package=$(ls "$work"/quelvar_*.deb)
failed=0
fail() {
  printf '%s\n' "FAIL: $*"
  failed=1
}

# Any error or warning of lintian's fails the check; its notes are shown.
lintian --fail-on error,warning --tag-display-limit 0 "$package" || fail "lintian rejects the package"

[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version is $(dpkg-deb -f "$package" Version), not $version"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-arphic-uming; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
# What the window is only better with is recommended, not required (Debian Policy 7.2).
recommended="qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation"
[ "$(dpkg-deb -f "$package" Recommends)" = "$recommended" ] ||
  fail "Recommends is not $recommended: $(dpkg-deb -f "$package" Recommends)"
for optional in qt6-translations-l10n fonts-dejavu-core fonts-liberation; do
  case "$depends" in *"$optional"*) fail "Depends requires $optional" ;; esac
done

dpkg -x "$package" "$work/root"
root=$work/root
for file in usr/bin/quelvar usr/share/applications/org.quelvar.Quelvar.desktop \
  usr/share/metainfo/org.quelvar.Quelvar.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.quelvar.Quelvar.svg usr/share/man/man1/quelvar.1.gz \
  usr/share/doc/quelvar/copyright usr/share/doc/quelvar/changelog.gz; do
  [ -f "$root/$file" ] || fail "missing $file"
done
# Every licence that a file of the source names, under the copyright format's name for it.
source=$(dirname "$scripts")
for licence in $(grep -rhoE --exclude-dir=build --exclude-dir=.git \
  'SPDX-License-Identifier: [A-Za-z0-9.+-]+' "$source" | sed 's/.*: //' | sort -u); do
  [ "$licence" = MIT ] && licence=Expat
  grep -q "^License: $licence\$" "$root/usr/share/doc/quelvar/copyright" ||
    fail "the copyright file does not name $licence"
done
readelf -S "$root/usr/bin/quelvar" | grep -q '\.symtab' && fail "the program is not stripped"
# Each icon in its size's folder; a PNG's width and height are the 4-byte words at offsets 16
# and 20.
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/org.quelvar.Quelvar.png
  if [ -f "$icon" ]; then
    found=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
    [ "$found" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "icon $size is $found, not $(printf '%08x%08x' "$size" "$size")"
  else
    fail "missing the $size x $size icon"
  fi
done
desktop-file-validate "$root/usr/share/applications/org.quelvar.Quelvar.desktop" ||
  fail "desktop entry invalid"

# The catalog a distribution's software centres read, composed from the package as AppStream
# composes it: the record is kept only with an icon of 64 pixels or more, which it caches.
catalog=$work/catalog
"$appstreamcli" compose --no-net --origin=quelvar --data-dir="$catalog/data" \
  --icons-dir="$catalog/icons" "$root" >"$work/compose.log" 2>&1 ||
  fail "appstreamcli compose fails: $(cat "$work/compose.log")"
grep -q icon-not-found "$work/compose.log" && fail "AppStream finds no icon"
record=$(zcat "$catalog"/data/quelvar.*.gz 2>/dev/null || true)
# AppStream 0.16 writes the catalog as XML; YAML has the same fields as "ID:" and "width:".
printf '%s\n' "$record" | grep -E -q '<id>org\.quelvar\.Quelvar</id>|^ID: org\.quelvar\.Quelvar$' ||
  fail "the catalog lacks org.quelvar.Quelvar"
printf '%s\n' "$record" | grep -E -q 'type="cached" width="(64|128)"|^ +width: (64|128)$' ||
  fail "the catalog names no icon of 64 pixels or more"
[ -f "$catalog/icons/64x64/org.quelvar.Quelvar.png" ] || fail "AppStream cached no 64 x 64 icon"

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

plain=$work/plain
DESTDIR=$plain cmake --install "$build" --prefix /usr >"$work/install.log"
for debian in usr/share/doc usr/share/lintian usr/share/man/man1/quelvar.1.gz; do
  [ ! -e "$plain/$debian" ] || fail "a plain install has Debian's $debian"
done
[ -f "$plain/usr/share/man/man1/quelvar.1" ] || fail "a plain install has no manual page"

[ "$failed" -eq 0 ] && printf '%s\n' "package $(basename "$package"): Depends $depends"
exit "$failed"
