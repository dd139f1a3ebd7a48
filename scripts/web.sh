#!/usr/bin/env bash
# Builds the web edition of Tarvelon with Debian's emscripten into one folder of static files
# (build-web/site/) and serves it on http://127.0.0.1:8000/ for trying; Ctrl+C stops the server.
# On a fresh Debian 12 or 13 machine it first installs emscripten (scripts/debian-web-packages.txt).
#
#   scripts/web.sh                     build, then serve
#   scripts/web.sh --build-only        build only
#   scripts/web.sh --build-dir DIR     build in DIR (the folder is DIR/site)
# Environment: TARVELON_WEB_PORT (default 8000).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build="$root/build-web" serve=true
while (($#)); do
  case "$1" in
    --build-only) serve=false ;;
    --build-dir) build=$(realpath -m "$2"); shift ;;
    *) echo "usage: $0 [--build-only] [--build-dir DIR]" >&2; exit 2 ;;
  esac
  shift
done

scripts/deps.sh --web
# Debian's emscripten looks for its JavaScript modules (acorn) where Debian's node keeps them, which
# a node from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
mkdir -p "$build"
if ! emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  exit 1
fi
cmake --build "$build" --target tarvelon-site -j"$(nproc)"

site="$build/site"
echo "The page is in $site ($(du -cb "$site"/* | tail -n 1 | cut -f1) bytes)"
if ! $serve; then exit 0; fi

port=${TARVELON_WEB_PORT:-8000}
echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
# python3's server sends .wasm as application/wasm, which the browser needs to compile it while
# it loads.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
