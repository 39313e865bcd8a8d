#!/bin/sh
# Builds everything and runs every test: the suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), the Windows program's tests under Wine, the
# Windows installer and zip, two builds of the packages that must come out the same, and a short
# fuzzing run of the core.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
run_suite() {
  cmake --preset "$1"
  cmake --build --preset "$1"
  ctest --preset "$1" --parallel "$(nproc)"
}
run_suite default
run_suite asan
# The Windows tests mostly wait for Wine and the X server: the fuzzing runs beside them, at the
# lowest priority, in a session of its own so that a failure here stops it too. Its output comes
# after theirs.
mkdir -p build
setsid nice -n 19 scripts/fuzz.sh 60 >build/fuzz.log 2>&1 &
fuzzing=$!
trap 'kill -- "-$fuzzing" 2>/dev/null || true' EXIT
# The shell runs its EXIT trap on these signals only when it has traps for them.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
run_suite windows
scripts/windows-packages.sh
scripts/check-reproducible.sh
code=0
wait "$fuzzing" || code=$?
trap - EXIT HUP INT TERM
cat build/fuzz.log
[ "$code" -eq 0 ] || printf '%s\n' "Fuzzing failed with code $code." >&2
exit "$code"
