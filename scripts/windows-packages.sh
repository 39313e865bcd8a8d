#!/bin/sh
# Cross-builds the Windows program, quelvar.exe, and what a Windows user downloads: the installer
# (MSI) and the zip, each with the program, its licence and a short read-me. Prints their paths.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
cmake --preset windows-program
cmake --build --preset windows-program
for package in build/windows-program/quelvar-*-windows-x86_64.msi \
  build/windows-program/quelvar-*-windows-x86_64.zip; do
  printf '%s\n' "For Windows: $PWD/$package"
done
