#!/bin/sh
# Compiles the Windows resource script with MinGW's windres and checks what it produced: the
# 32 x 32, 16-colour MAINICON and the version record 1.0.0.0 for Chinese (Taiwan), code page 950.
#   check_windows_resource.sh RC_FILE ICON_FOLDER WORK_FOLDER
set -eu
rc=$1
icons=$2
work=$3
mkdir -p "$work"
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-P -I "$icons" \
  -i "$rc" -O res -o "$work/quelvar.res"
hex=$(od -An -tx1 -v "$work/quelvar.res" | tr -d ' \n')
failed=0
expect() {
  case "$hex" in
    *"$2"*) ;;
    *) echo "FAIL: $1"; failed=1 ;;
  esac
}
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n'; }

expect "the icon named MAINICON" "$(utf16 MAINICON)"
# The icon group's entry: 32 x 32, 16 colours, 1 plane, 4 bits a pixel.
expect "a 32 x 32 icon of 16 colours" "2020100001000400"
# VS_FIXEDFILEINFO: signature, structure version, file version 1.0.0.0, product version 1.0.0.0.
expect "file and product version 1.0.0.0" \
  "bd04effe""00000100""00000100""00000000""00000100""00000000"
expect "the string block 040403B6" "$(utf16 040403B6)"
expect "the version string 1.0.0.0" "$(utf16 1.0.0.0)"
# Translation: language 0x0404, code page 950 (0x03B6), as two little-endian words.
expect "the translation entry" "$(utf16 Translation)"
expect "the translation Chinese (Taiwan), code page 950" "0404b603"
[ "$failed" -eq 0 ] && echo "Windows resource: MAINICON 32 x 32 in 16 colours, version 1.0.0.0, 040403B6"
exit "$failed"
