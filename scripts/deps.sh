#!/usr/bin/env bash
# Installs the Debian packages that are missing: those of scripts/debian-packages.txt (building and
# running the program), and with --tests also those of scripts/debian-test-packages.txt (the tests'
# tools); with --web only those of scripts/debian-web-packages.txt (building the web page). Works
# on Debian 12 and 13. With --npm it installs Debian's npm unless an npm command is there already
# (Node.js may come from elsewhere than Debian on this machine). Needs root (or sudo) only when
# something is missing.
#
#   deps.sh [--tests | --web | --npm]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=("$here/debian-packages.txt")
case "${1:-}" in
  "") ;;
  --tests) lists+=("$here/debian-test-packages.txt" "$here/debian-web-packages.txt") ;;
  --web) lists=("$here/debian-web-packages.txt") ;;
  --npm) lists=() ;;
  *) echo "usage: $0 [--tests | --web | --npm]" >&2; exit 2 ;;
esac

missing=()
if [[ "${1:-}" == --npm ]] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != *"install ok installed"* ]]; then
    missing+=("$pkg")
  fi
done < <(cat "${lists[@]}" /dev/null)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
