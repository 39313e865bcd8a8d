#!/bin/sh
# Fuzzes the core for the given number of seconds (default 600) with libFuzzer, starting from a
# corpus of the directory's names and near-names. Findings land in build/fuzz/findings.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/install-deps.sh all
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz
corpus=build/fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus" build/fuzz/findings
build/fuzz/postal_seeds "$corpus"
build/fuzz/postal_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/findings/ "$corpus"
