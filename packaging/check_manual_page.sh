#!/bin/sh
# Fails if groff warns about the manual page, read as bytes or as UTF-8 text (as man reads it).
#   check_manual_page.sh GROFF PAGE
set -eu
groff=$1
page=$2
warnings=$("$groff" -ww -z -man "$page" 2>&1; "$groff" -ww -z -k -Tutf8 -man "$page" 2>&1)
[ -z "$warnings" ] || {
  printf '%s\n' "FAIL: groff warns:"
  printf '%s\n' "$warnings"
  exit 1
}
printf '%s\n' "$(basename "$page") renders without warnings"
