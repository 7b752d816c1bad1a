#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each over its saved corpus in
# fuzz/corpus/ (every input once: the repeatable part), then for a short
# random run from it. Inputs the fuzzer finds go to a temporary directory,
# never into the repo. Any crash, sanitizer report or broken
# invariant fails the run; the input that caused it is kept under the build
# directory's crashes/.
#   FUZZ_SECONDS  random run per target (default 10)
#   FUZZ_JOBS     targets run at once (default: the number of cores)
#   FUZZ_TARGETS  which targets, e.g. "read_field short_name" (default: all)
#   FUZZ_BUILD    build directory (default: build-fuzz)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-10}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "run-fuzz: clang++ is missing (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi

log=$(mktemp)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$log"' EXIT

if ! { CXX=clang++ cmake -S "$root/fuzz" -B "$build" && cmake --build "$build" -j "$jobs"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run-fuzz: the fuzz targets do not build" >&2
  exit 1
fi

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

run_target() {
  local name=$1
  mkdir -p "$scratch/$name" "$build/crashes/$name"
  "$build/${name}_fuzz" -runs=0 -timeout=10 -artifact_prefix="$build/crashes/$name/" \
    "$root/fuzz/corpus/$name" >"$scratch/$name.log" 2>&1 || return 1
  # The scratch directory comes first: new inputs are written there only.
  "$build/${name}_fuzz" "$scratch/$name" "$root/fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$build/crashes/$name/" >>"$scratch/$name.log" 2>&1
}

declare -A pids=()
failed=()
finish() {
  local name=$1
  if wait "${pids[$name]}"; then
    local done saved runs
    done=$(grep -o 'Done [0-9]* runs' "$scratch/$name.log" | grep -o '[0-9]*' || true)
    saved=$(echo "$done" | head -n 1)
    runs=$(echo "$done" | tail -n 1)
    echo "fuzz $name: ok, the saved corpus (${saved:-?} runs), then ${runs:-?} random runs in ${seconds} s"
  else
    echo "fuzz $name: FAILED" >&2
    grep -v '^#' "$scratch/$name.log" | tail -n 40 >&2
    failed+=("$name")
  fi
  unset "pids[$name]"
}

for name in "${targets[@]}"; do
  if [ ! -x "$build/${name}_fuzz" ] || [ ! -d "$root/fuzz/corpus/$name" ]; then
    echo "run-fuzz: no target or corpus for '$name'" >&2
    exit 1
  fi
  # Hold the number of running targets at the number of jobs.
  while [ "${#pids[@]}" -ge "$jobs" ]; do
    for running in "${!pids[@]}"; do
      if ! kill -0 "${pids[$running]}" 2>/dev/null; then finish "$running"; fi
    done
    [ "${#pids[@]}" -ge "$jobs" ] && sleep 0.2
  done
  run_target "$name" &
  pids[$name]=$!
done
for running in "${!pids[@]}"; do finish "$running"; done

if [ ${#failed[@]} -ne 0 ]; then
  echo "run-fuzz: failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
