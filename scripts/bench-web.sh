#!/usr/bin/env bash
# The web page's benchmark: builds the page in Release (build-web/, scripts/web.sh) and the native
# reference in Release (build-bench/), then measures in headless chromium the bytes the page
# loads, the time from navigation to the first question beside a bare page that loads the same
# bytes, and "Konjugatioun" of 10,000 requests in WebAssembly beside the native build; prints the
# targets, each "met" or "MISSED", and exits with 2 when one is missed.
# Environment: TARVELON_BENCH_DIR (default build-bench), TARVELON_BENCH_REPETITIONS (default 15).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/deps.sh --tests
scripts/fetch-web-test-deps.sh
scripts/web.sh --build-only >/dev/null

build=${TARVELON_BENCH_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELON_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarvelon-web-reference >/dev/null

TARVELON_WEB_SITE="$root/build-web/site" TARVELON_DATA="$root/data" \
  TARVELON_WEB_REFERENCE="$root/$build/tests/web/tarvelon-web-reference" \
  node "$root/tests/web/bench.mjs"
