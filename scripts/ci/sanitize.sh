#!/usr/bin/env bash
# Builds the program and the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (g++, TARVELON_SANITIZE) and runs every test there. Any sanitizer report fails its test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TARVELON_SANITIZE_BUILD_DIR:-$root/build-asan}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=gcc \
  -DCMAKE_CXX_COMPILER=g++ -DTARVELON_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt's platform plugins and the libraries beneath them (fontconfig, glib) keep caches for the life
# of the process, which LeakSanitizer reports as leaks at exit. The suppressions name only those
# libraries' own frames, so a leak in our code is still reported.
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
