#!/usr/bin/env bash
# Builds Tarvelon, runs the whole test suite and checks the layout of the C++ files against
# .clang-format. On a fresh Debian 12 or 13 machine it first installs what is missing. With CI=true it
# also runs the extra checks of scripts/ci/ (sanitizers, fuzzing, the Debian package).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/deps.sh --tests
scripts/fetch-dictionary.sh
scripts/fetch-web-test-deps.sh

build=${TARVELON_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELON_BUILD_TESTS=ON \
  -DTARVELON_BUILD_BENCHMARKS=ON
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
scripts/check-format.sh

if [[ "${CI:-}" == "true" ]]; then
  for step in scripts/ci/*.sh; do
    [[ -e "$step" ]] || continue
    echo "== $step"
    bash "$step"
  done
fi
