#!/bin/sh
# Builds one preset of CMakePresets.json and runs its tests, as many at once as there are cores:
#   scripts/suite.sh PRESET
set -eu
cd "$(dirname "$0")/.."
cmake --preset "$1"
cmake --build --preset "$1"
ctest --preset "$1" --parallel "$(nproc)"
