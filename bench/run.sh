#!/usr/bin/env bash
# Builds the game and its benchmarks and prints every figure in one table:
# start-up time, output against changed cells, CPU at each kind of key wait,
# pacing of the tones, peak memory, the CPU time of the poker analysis. Takes
# a few minutes.
# Usage: bench/run.sh [build directory, default build] [zelvaro_bench options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -DZELVARO_TESTS=ON >/dev/null
cmake --build "$build" --target zelvaro zelvaro_bench zelvaro_signature zelvaro_poker_odds zelvaro_blackjack_odds zelvaro_coach_answers zelvaro_trainer_figures -j "$jobs" >/dev/null
# A working directory of its own, so nothing lands in the tree.
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvaro-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
# The behaviour signature of a fixed scripted session (see bench/signature.cpp).
"$build/bench/zelvaro_signature"
# The CPU time of the video-poker analysis (see bench/poker_odds.cpp).
"$build/bench/zelvaro_poker_odds"
# The blackjack analysis: both returns and the coach's evaluations, CPU time.
"$build/bench/zelvaro_blackjack_odds"
# Each answer of the coach from its key (see bench/coach_answers.cpp).
"$build/bench/zelvaro_coach_answers"
# The trainer: the next close call, the record of 1,000 mistakes on disk.
"$build/bench/zelvaro_trainer_figures"
timeout --kill-after=10 900 "$build/bench/zelvaro_bench" --game "$build/zelvaro" "$@"
# The browser edition's figures, when its page is built (make web) and
# headless Chromium is there (see bench/web_figures.py).
page=$root/build/web/zelvaro.html
if [ -f "$page" ] && command -v chromium >/dev/null && /usr/bin/python3 -c 'import selenium' 2>/dev/null; then
  /usr/bin/python3 "$root/bench/web_figures.py" "$page"
fi
