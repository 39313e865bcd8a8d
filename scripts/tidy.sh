#!/bin/sh
# Runs clang-tidy with the project's checks (.clang-tidy) over every C++ source: those of the
# Linux build, then the Windows-only ones in the Windows build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
cmake --preset default >/dev/null
cmake --build --preset default
windows_only='_windows\.cpp$|^(vcl|bench)/windows/|^app/windows_tests/'
# The fuzzing target belongs to its own preset's build.
git ls-files '*.cpp' | grep -v -E -e '^fuzz/' -e "$windows_only" |
  xargs clang-tidy -p build/default --quiet

cmake --preset windows >/dev/null
cmake --build --preset windows
# clang reads the cross compiler's C++ library. The Windows API passes handles and pointers as
# integers (LPARAM, LONG_PTR), so the casts from integers to pointers are its, not ours.
library=$(x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++
git ls-files '*.cpp' | grep -E "$windows_only" |
  xargs clang-tidy -p build/windows --quiet --checks=-performance-no-int-to-ptr \
    --extra-arg="-isystem$library" --extra-arg="-isystem$library/x86_64-w64-mingw32" \
    --extra-arg="-isystem$library/backward"
