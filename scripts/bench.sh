#!/bin/sh
# Builds the benchmarks optimised and prints one table: each figure, its baseline measured in the
# same run, and their ratio. Times are medians; nothing here passes or fails on a time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
bin=build/bench/bench
runs=15
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo
echo "Cores: $(nproc)"
echo
echo "| Figure | Measured | Baseline | Ratio |"
echo "|---|---|---|---|"
flags="--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true"
# shellcheck disable=SC2086
"$bin/core_bench" $flags
# shellcheck disable=SC2086
"$bin/window_bench" $flags
"$bin/startup_timer" offscreen "$runs" "$bin/quelvar_probe" "$bin/minimal_window"

display=":$((100 + $$ % 100))"
Xvfb "$display" -screen 0 800x600x24 -dpi 96 -nolisten tcp 2>/dev/null &
xvfb=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  "$bin/startup_timer" Xvfb "$runs" "$bin/quelvar_probe" "$bin/minimal_window"
kill "$xvfb"
