#!/usr/bin/env bash
# Builds Tarvelon in Release (build-bench/), runs every benchmark with repetitions in random
# interleaving, and prints the speed targets as ratios of the fastest repetitions measured in that
# one run, each marked "met" or "MISSED". Exits with 2 when a target is missed.
#
# Extra arguments go to tarvelon-bench (Google Benchmark options), for example
#   scripts/bench.sh --benchmark_filter='LoadVerbs|ReadLines'
# Environment: TARVELON_BENCH_DIR (build directory, default build-bench), TARVELON_BENCH_REPETITIONS
# (default 7).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/deps.sh --tests

build=${TARVELON_BENCH_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELON_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarvelon-bench

# The desktop program's start-up is measured without a display.
export QT_QPA_PLATFORM=offscreen
"$build/tests/bench/tarvelon-bench" \
  --benchmark_repetitions="${TARVELON_BENCH_REPETITIONS:-7}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 \
  "$@"
