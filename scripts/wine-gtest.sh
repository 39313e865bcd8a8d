#!/bin/sh
# A GoogleTest program under Wine, run once for all its tests and then read test by test, so that
# ctest names each test as on Linux without starting Wine for each one.
#   wine-gtest.sh LOG PROGRAM.exe                        runs every test on a virtual display and
#                                                        keeps the output in LOG; fails only when
#                                                        the run did not come to its end
#   wine-gtest.sh LOG PROGRAM.exe --gtest_list_tests     lists the tests, under Wine
#   wine-gtest.sh LOG PROGRAM.exe --gtest_filter=TEST ...  prints TEST's output from LOG and ends
#                                                        as TEST did
set -eu
scripts=$(dirname "$0")
log=$1
program=$2
shift 2

if [ $# -eq 0 ]; then
  rm -f "$log"
  code=0
  "$scripts/with-xvfb.sh" "$scripts/with-wine.sh" "$program" >"$log.run" 2>&1 || code=$?
  # Wine ends the program's lines with CR LF.
  tr -d '\r' <"$log.run" >"$log"
  rm -f "$log.run"
  cat "$log"
  if ! grep -q '^\[==========\] .* ran\.' "$log"; then
    echo "$(basename "$program") ended (code $code) before all its tests had run" >&2
    exit 1
  fi
  exit 0
fi

test=""
for argument in "$@"; do
  case $argument in
    --gtest_list_tests) exec "$scripts/with-wine.sh" "$program" --gtest_list_tests ;;
    --gtest_filter=*) test=${argument#--gtest_filter=} ;;
  esac
done
[ -n "$test" ] || { echo "wine-gtest.sh: no test named" >&2; exit 2; }
[ -r "$log" ] || { echo "$log: no run of $(basename "$program") to read" >&2; exit 1; }
# The test's lines, from its start to its result.
awk -v test="$test" '
  $0 == "[ RUN      ] " test { shown = 1 }
  shown { print }
  shown && $0 !~ /^\[ RUN/ {
    at = index($0, "] " test)
    next_character = substr($0, at + length(test) + 2, 1)
    if (at > 0 && (next_character == " " || next_character == ",")) exit
  }
' "$log" >"$log.$$"
cat "$log.$$"
result=$(tail -n 1 "$log.$$" | cut -c1-12)
rm -f "$log.$$"
case $result in
  "[       OK ]" | "[  SKIPPED ]") exit 0 ;;
  "[  FAILED  ]") exit 1 ;;
  *)
    echo "$test: no result in the run's output" >&2
    exit 1
    ;;
esac
