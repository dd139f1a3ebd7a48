#!/usr/bin/env bash
# Installs the Debian packages that are missing: those of scripts/debian-packages.txt (building and
# running the program), and with --tests also those of scripts/debian-test-packages.txt (the tests'
# tools). Works on Debian 12 and 13. Needs root (or sudo) only when something is missing.
#
#   deps.sh [--tests]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=("$here/debian-packages.txt")
case "${1:-}" in
  "") ;;
  --tests) lists+=("$here/debian-test-packages.txt") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

# The one place where the release decides a name: a line "name@codename=other" means "other" on
# that release (VERSION_CODENAME of /etc/os-release: bookworm, trixie), "name" everywhere else.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
package_name() {
  local line=$1 name=${1%%@*} choice
  while [[ "$line" == *@* ]]; do
    line=${line#*@}
    choice=${line%%@*}
    if [[ "${choice%%=*}" == "$release" ]]; then
      echo "${choice#*=}"
      return
    fi
  done
  echo "$name"
}

missing=()
while read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  pkg=$(package_name "$line")
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < <(cat "${lists[@]}")

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
