#!/usr/bin/env bash
# Installs what building and running need, builds Tarvelon (without its tests) and starts it in
# data/, where the verb files are.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "tarvelon: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi

scripts/deps.sh
build=${TARVELON_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELON_BUILD_TESTS=OFF \
  -DTARVELON_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tarvelon -j"$(nproc)"

cd "$root/data"
exec "$root/$build/app/tarvelon"
