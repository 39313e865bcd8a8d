#!/bin/sh
# Builds everything and runs every test: the suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), the Windows program's tests under Wine, the
# Windows installer and zip, two builds of the packages that must come out the same, and a short
# fuzzing run of the core.
#
# They run side by side, each in a session of its own; each one's output is shown once it has
# ended, the shortest first, and kept in build/test-logs. The sanitized suite, which holds the
# listening test, and the packages' two builds take longest and start first; the builds and the
# fuzzing, which only compute, yield to the suites, whose tests wait on windows.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"

jobs=""
stop_jobs() {
  for job in $jobs; do
    kill -- "-${job#*=}" 2>/dev/null || true
  done
}
trap stop_jobs EXIT
# The shell runs its EXIT trap on these signals only when it has traps for them.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# start NAME COMMAND...: runs the command in a session of its own, which stop_jobs ends, its output
# in NAME.log and the time it ended in NAME.ended.
start() {
  name=$1
  shift
  # shellcheck disable=SC2016 # the inner shell expands them
  setsid sh -c '"$@"; code=$?; date +%s >"$0.ended"; exit "$code"' "$logs/$name" "$@" \
    >"$logs/$name.log" 2>&1 &
  jobs="$jobs $name=$!"
}
began=$(date +%s)
start sanitized scripts/suite.sh asan
start reproducibility nice -n 10 scripts/check-reproducible.sh
start suite scripts/suite.sh default
start windows scripts/suite.sh windows
start windows-packages nice -n 10 scripts/windows-packages.sh
start fuzzing nice -n 19 scripts/fuzz.sh 60

printf '%s\n' "Running side by side:$(printf '%s' "$jobs" | sed 's/=[0-9]*//g')." \
  "Each one's output follows once it has ended, the shortest first, and is kept in $logs."

# The jobs' ids, by name.
pid_of() {
  for job in $jobs; do
    [ "${job%=*}" != "$1" ] || printf '%s\n' "${job#*=}"
  done
}
failed=""
for name in windows-packages fuzzing reproducibility suite windows sanitized; do
  code=0
  wait "$(pid_of "$name")" || code=$?
  cat "$logs/$name.log"
  ended=$(cat "$logs/$name.ended" 2>/dev/null || date +%s)
  printf '%s\n' "==== $name: ended with code $code, $((ended - began)) s after the start ===="
  [ "$code" -eq 0 ] || failed="$failed $name"
done
trap - EXIT HUP INT TERM
if [ -n "$failed" ]; then
  printf '%s\n' "FAILED:$failed (their logs are in $logs)" >&2
  exit 1
fi
printf '%s\n' "Every test passed in $(($(date +%s) - began)) s."
