#!/usr/bin/env bash
# Renders the PNG icons from the scalable one (needs rsvg-convert from librsvg2-bin). The PNGs
# are kept in the repository, so building and packaging need no SVG renderer; run this again
# after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
id=lu.tarvelon.Tarvelon
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" "$id.svg" --output "${size}x${size}/$id.png"
done
