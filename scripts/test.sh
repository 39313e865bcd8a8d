#!/bin/sh
# Builds everything and runs every test: the suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), the Windows program's tests under Wine, the
# Windows installer and zip, and a short fuzzing run of the core.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
for preset in default asan windows; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
scripts/windows-packages.sh
scripts/fuzz.sh 60
