#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ with clang's libFuzzer under AddressSanitizer and UBSan,
# then runs each for a bounded time on a copy of its seed corpus. Any crash, broken invariant,
# leak, sanitizer report, time-out or memory blow-up fails the step; the input that caused it is
# kept in the build folder's findings/ for the regression corpus.
#
#   TARVELON_FUZZ_SECONDS  time per target (default 40)
#   TARVELON_FUZZ_WORK     folder for the growing corpora (default: a temporary folder)
#   TARVELON_FUZZ_TARGETS  names to run (default: all, e.g. "verbs utf8")
#   TARVELON_FUZZ_ARGS     further libFuzzer options (e.g. "-max_len=1024")
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TARVELON_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${TARVELON_FUZZ_SECONDS:-40}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVELON_FUZZ=ON -DTARVELON_BUILD_UI=OFF -DTARVELON_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if command -v llvm-symbolizer >/dev/null; then
  ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
  export ASAN_SYMBOLIZER_PATH
fi

if [[ -n "${TARVELON_FUZZ_WORK:-}" ]]; then
  work=$TARVELON_FUZZ_WORK
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

names=${TARVELON_FUZZ_TARGETS:-}
if [[ -z "$names" ]]; then
  for program in "$build"/tests/fuzz/fuzz_*; do
    [[ -f "$program" && -x "$program" ]] && names+=" ${program##*/fuzz_}"
  done
fi

status=0
for name in $names; do
  corpus="$work/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  cp -r "$root/tests/fuzz/corpus/$name/." "$corpus/"
  log="$work/$name.log"
  started=$(date +%s)
  # shellcheck disable=SC2086  # TARVELON_FUZZ_ARGS holds several options
  if "$build/tests/fuzz/fuzz_$name" "$corpus" -dict="$root/tests/fuzz/fuzz.dict" \
    -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" ${TARVELON_FUZZ_ARGS:-} >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
    tail -n 60 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz_$name: $result, ${runs:-?} executions in $(($(date +%s) - started)) s (${rate:-?}/s)"
done
exit "$status"
