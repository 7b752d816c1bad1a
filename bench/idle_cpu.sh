#!/usr/bin/env bash
# Prints the CPU the game uses while the menu waits for a key for 5 s.
# Usage: bench/idle_cpu.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DZELVARO_TESTS=ON >/dev/null
cmake --build "$build" --target zelvaro_idle_cpu -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
"$build/bench/zelvaro_idle_cpu"
