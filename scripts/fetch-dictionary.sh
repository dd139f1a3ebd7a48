#!/usr/bin/env bash
# Fetches the Luxembourgish spelling dictionary that the verb data is checked against: the npm
# package dictionary-lb at a pinned version, checked against its published integrity hash, into
# third_party/dictionary-lb/ (index.aff, index.dic, license).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
version=3.2.2
sha256=932fdb82002012278bf6822a30f21262837a28ff8fa67766fc3102d2e573490e
dest="$root/third_party/dictionary-lb"

if [[ -f "$dest/.version" && "$(cat "$dest/.version")" == "$version" ]]; then
  exit 0
fi

"$root/scripts/deps.sh" --npm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "dictionary-lb@$version" >/dev/null)
tarball="$work/dictionary-lb-$version.tgz"
echo "$sha256  $tarball" | sha256sum --check --quiet
tar -xzf "$tarball" -C "$work"
mkdir -p "$dest"
cp "$work/package/index.aff" "$work/package/index.dic" "$work/package/license" "$dest/"
echo "$version" >"$dest/.version"
echo "dictionary-lb $version in $dest"
