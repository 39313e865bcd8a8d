#!/bin/sh
# Fails if any C++ source of the project differs from what clang-format makes of it.
#   check_format.sh SOURCE_DIR
set -eu
cd "$1"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "$(git ls-files '*.cpp' '*.h' | wc -l) files formatted"
