#!/bin/sh
# Runs clang-tidy with the project's checks (.clang-tidy) over every C++ source of the build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
cmake --preset default >/dev/null
cmake --build --preset default
# The fuzzing target and the Windows-only sources belong to other presets' builds.
git ls-files '*.cpp' | grep -v -e '^fuzz/' -e '_windows\.cpp$' -e '^vcl/windows/' -e '^app/windows_tests/' |
  xargs clang-tidy -p build/default --quiet
