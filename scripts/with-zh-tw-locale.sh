#!/bin/sh
# Runs a command as on a desktop in Chinese (Taiwan), LANG=zh_TW.UTF-8, the locale made for the run
# in a folder of its own, so that the machine's locales stay as they are. Under Wine, the program
# then runs as on a Traditional Chinese Windows (code page 950).
#   with-zh-tw-locale.sh COMMAND [ARGUMENT ...]
set -eu
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i zh_TW -f UTF-8 "$locales/zh_TW.UTF-8" >/dev/null 2>&1
code=0
LOCPATH=$locales LANG=zh_TW.UTF-8 LC_ALL=zh_TW.UTF-8 "$@" || code=$?
exit "$code"
