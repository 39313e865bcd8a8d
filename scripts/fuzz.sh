#!/bin/sh
# Fuzzes the core for the given number of seconds (default 600) with libFuzzer, starting from a
# corpus of the directory's names and near-names. Findings land in build/fuzz/findings.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/install-deps.sh all
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus" build/fuzz/findings
build/fuzz/fuzz/postal_seeds "$corpus"
build/fuzz/fuzz/postal_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/findings/ "$corpus"
