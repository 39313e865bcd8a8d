#!/bin/sh
# Fails if any C++ source of the project differs from what clang-format makes of it. The sources
# are written so that clang-format 14 (Debian 12) and 19 (Debian 13) agree on them.
#   check_format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
git ls-files '*.cpp' '*.h' | xargs "$clang_format" --dry-run -Werror
printf '%s\n' "$(git ls-files '*.cpp' '*.h' | wc -l) files formatted alike by $("$clang_format" --version)"
