#!/usr/bin/env bash
# Installs the web page's test tools from npm into tests/web/node_modules/: playwright-core (which
# drives Debian's chromium through the DevTools protocol) and axe-core, at the versions and
# integrity hashes of tests/web/package-lock.json (npm ci). Does nothing when they are there.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir="$root/tests/web"
stamp="$dir/node_modules/.tarvelon-lock"
lock=$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)

if [[ -f "$stamp" && "$(cat "$stamp")" == "$lock" ]]; then
  exit 0
fi

"$root/scripts/deps.sh" --npm

(cd "$dir" && npm ci --silent --no-audit --no-fund)
echo "$lock" >"$stamp"
echo "web test tools in $dir/node_modules"
