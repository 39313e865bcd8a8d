#!/bin/sh
# Compiles the Windows resource script with MinGW's windres and checks what it produced: the
# 32 x 32, 16-colour MAINICON, the version record for Chinese (Taiwan), code page 950, filed under
# that language, and the manifest of the version.
#   check_windows_resource.sh WINDRES RC_FILE RESOURCE_FOLDER MANIFEST_FOLDER VERSION WORK_FOLDER
set -eu
windres=$1
rc=$2
resources=$3
manifests=$4
version=$5
work=$6
mkdir -p "$work"
"$windres" --preprocessor=cpp --preprocessor-arg=-P -I "$resources" -I "$manifests" \
  -i "$rc" -O res -o "$work/quelvar.res"
hex=$(od -An -tx1 -v "$work/quelvar.res" | tr -d ' \n')
failed=0
expect() {
  case "$hex" in
    *"$2"*) ;;
    *) printf '%s\n' "FAIL: $1"; failed=1 ;;
  esac
}
ascii() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n'; }
# A version part as a little-endian word.
word() { printf '%02x%02x' $(($1 % 256)) $(($1 / 256)); }
# VS_FIXEDFILEINFO keeps a version in two double words, each with its high part first.
fixed_version() {
  IFS=. read -r major minor patch tweak <<END
$version
END
  printf '%s\n' "$(word "$minor")$(word "$major")$(word "$tweak")$(word "$patch")"
}

expect "the icon named MAINICON" "$(utf16 MAINICON)"
# The icon group's entry: 32 x 32, 16 colours, 1 plane, 4 bits a pixel.
expect "a 32 x 32 icon of 16 colours" "2020100001000400"
# VS_FIXEDFILEINFO: signature, structure version, file version, product version.
expect "file and product version $version" \
  "bd04effe""00000100""$(fixed_version)""$(fixed_version)"
expect "the string block 040403B6" "$(utf16 040403B6)"
expect "the version string $version" "$(utf16 "$version")"
# Translation: language 0x0404, code page 950 (0x03B6), as two little-endian words.
expect "the translation entry" "$(utf16 Translation)"
expect "the translation Chinese (Taiwan), code page 950" "0404b603"
# Each resource's header: type and name as ordinals, data version, memory flags, then language.
# The version record (type 16, name 1) under Chinese (Taiwan), 0x0404; the manifest (type 24,
# name 1), which has no texts, under no language.
header() { printf 'ffff%02x00ffff%02x0000000000' "$1" "$2"; }
case "$hex" in
  *"$(header 16 1)"????"0404"*) ;;
  *) printf '%s\n' "FAIL: the version record is not filed under Chinese (Taiwan)"; failed=1 ;;
esac
case "$hex" in
  *"$(header 24 1)"????"0000"*) ;;
  *) printf '%s\n' "FAIL: the manifest is filed under a language"; failed=1 ;;
esac
expect "the manifest of version $version" "$(ascii "version=\"$version\"")"
expect "the manifest with per-monitor DPI awareness v2" "$(ascii '>PerMonitorV2<')"
[ "$failed" -eq 0 ] && printf '%s\n' "Windows resource: MAINICON 32 x 32 in 16 colours, version $version, 040403B6, manifest"
exit "$failed"
