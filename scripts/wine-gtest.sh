#!/bin/sh
# A GoogleTest program under Wine, run once for all its tests and then read test by test, so that
# ctest names each test as on Linux without starting Wine for each one.
#   wine-gtest.sh LOG PROGRAM.exe
#       runs every test on a virtual display and keeps the output in LOG; fails when the program
#       failed after all its tests had run
#   wine-gtest.sh LOG PROGRAM.exe --gtest_list_tests
#       lists the tests, under Wine
#   wine-gtest.sh LOG PROGRAM.exe --gtest_filter=TEST ...
#       prints TEST's output from LOG and ends as TEST did; a test without a result fails
set -eu
scripts=$(dirname "$0")
log=$1
program=$2
shift 2

if [ $# -eq 0 ]; then
  rm -f "$log" "$log.code"
  code=0
  # The output's form is fixed here, whatever GTEST_ variables the caller has set.
  "$scripts/with-xvfb.sh" "$scripts/with-wine.sh" "$program" --gtest_filter='*' --gtest_repeat=1 \
    --gtest_brief=0 --gtest_color=no >"$log.run" 2>&1 || code=$?
  # Wine ends the program's lines with CR LF.
  tr -d '\r' <"$log.run" >"$log"
  rm -f "$log.run"
  printf '%s\n' "$code" >"$log.code"
  cat "$log"
  # A test that fails ends the program with code 1 and names itself; a program that fails
  # otherwise, or stops during a test, is reported here. Its tests that have no result fail too.
  if [ "$code" -ne 0 ] && ! grep -q '^\[  FAILED  \] ' "$log"; then
    printf '%s\n' "$(basename "$program") ended with code $code" >&2
    grep -q '^\[==========\] .* ran\.' "$log" || exit 0
    exit 1
  fi
  exit 0
fi

# ctest shows only what the listing prints: where Wine fails, that is Wine's own errors and the
# exit code.
list_tests() {
  errors=$(mktemp)
  code=0
  WINEDEBUG=fixme-all "$scripts/with-wine.sh" "$program" --gtest_list_tests 2>"$errors" || code=$?
  if [ "$code" -ne 0 ]; then
    printf '%s\n' "$(basename "$program") --gtest_list_tests ended under Wine with code $code; its errors:"
    cat "$errors"
  fi
  rm -f "$errors"
  exit "$code"
}

test=""
for argument in "$@"; do
  case $argument in
    --gtest_list_tests) list_tests ;;
    --gtest_filter=*) test=${argument#--gtest_filter=} ;;
  esac
done
[ -n "$test" ] || { printf '%s\n' "wine-gtest.sh: no test named" >&2; exit 2; }
[ -r "$log" ] || { printf '%s\n' "$log: no run of $(basename "$program") to read" >&2; exit 1; }
# The test's lines, from its start to its result.
awk -v test="$test" '
  $0 == "[ RUN      ] " test { shown = 1 }
  shown { print }
  shown {
    result = substr($0, 1, 13)
    after = substr($0, 14 + length(test), 1)
    if ((result == "[       OK ] " || result == "[  FAILED  ] " || result == "[  SKIPPED ] ") &&
        substr($0, 14, length(test)) == test && (after == " " || after == ",")) exit
  }
' "$log" >"$log.$$"
cat "$log.$$"
result=$(tail -n 1 "$log.$$" | cut -c1-12)
rm -f "$log.$$"
case $result in
  "[       OK ]" | "[  SKIPPED ]") exit 0 ;;
  "[  FAILED  ]") exit 1 ;;
  *)
    printf '%s\n' "$test: no result; $(basename "$program") stopped (code $(cat "$log.code")) before it ended" >&2
    exit 1
    ;;
esac
