#!/bin/sh
# Builds the program and runs it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default -R 'LookupPostalCode'
