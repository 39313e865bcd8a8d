#!/bin/sh
# Runs clang-tidy with the project's checks (.clang-tidy) over every C++ source of the build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
cmake --preset default >/dev/null
cmake --build --preset default
git ls-files '*.cpp' | grep -v '^fuzz/' | xargs clang-tidy -p build/default --quiet
