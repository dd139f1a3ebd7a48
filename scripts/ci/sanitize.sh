#!/usr/bin/env bash
# Builds the program and the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (g++, TARVELON_SANITIZE) and runs every test there. Any sanitizer report fails its test.
# Leak suppressions for the Qt tests, and why: tests/ui/lsan.supp.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TARVELON_SANITIZE_BUILD_DIR:-$root/build-asan}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DTARVELON_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E '^ui\.' || status=1

# The Qt tests: Qt's libraries have no frame pointers, so leaks are traced with the slow unwinder
# (complete stacks), and the suppressions in lsan.supp, which name Qt's own frames, can apply.
ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 \
  LSAN_OPTIONS=suppressions=$root/tests/ui/lsan.supp:print_suppressions=0 \
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -R '^ui\.' || status=1
exit "$status"
