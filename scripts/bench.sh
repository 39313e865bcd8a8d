#!/bin/sh
# Builds the benchmarks optimised and prints one table: each figure, its baseline measured in the
# same run, and their ratio. Times are medians; nothing here passes or fails on a time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
cmake --preset bench >/dev/null
cmake --build --preset bench
bin=build/bench/bench
runs=15
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo
printf '%s\n' "Cores: $(nproc)"
echo
printf '%s\n' "| Figure | Measured | Baseline | Ratio |"
printf '%s\n' "|---|---|---|---|"
QT_QPA_PLATFORM=offscreen "$bin/core_bench"
QT_QPA_PLATFORM=offscreen "$bin/window_bench"
QT_QPA_PLATFORM=offscreen "$bin/startup_timer" offscreen "$runs" "$bin/quelvar_probe" \
  "$bin/minimal_window"
QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh \
  "$bin/startup_timer" Xvfb "$runs" "$bin/quelvar_probe" "$bin/minimal_window"

# The Windows program under Wine, against a minimal window of the same system controls.
cmake --preset windows >/dev/null
cmake --build --preset windows --target startup_timer minimal_window quelvar_probe >/dev/null
scripts=$PWD/scripts
(cd build/windows/bench/windows &&
  "$scripts/with-xvfb.sh" "$scripts/with-wine.sh" startup_timer.exe Wine "$runs" \
    quelvar_probe.exe minimal_window.exe 2>/dev/null)
