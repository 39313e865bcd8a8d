#!/bin/sh
# Cross-builds the Windows program, quelvar.exe, and the zip a Windows user gets: the program,
# LICENSE and a short read-me. Prints the zip's path.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
cmake --preset windows-program
cmake --build --preset windows-program
echo "The Windows program: $(ls "$PWD"/build/windows-program/quelvar-*-windows-x86_64.zip)"
