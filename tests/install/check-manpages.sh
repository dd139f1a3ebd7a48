#!/usr/bin/env bash
# Renders manual pages as lintian does (man --warnings, UTF-8, 80 columns) and fails on any
# warning of groff, tbl or man, or on a page that renders without its NAME section.
#
#   check-manpages.sh PAGE...
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 PAGE..." >&2
  exit 2
fi
errors=0
for page in "$@"; do
  rendered=$(mktemp)
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" \
    2>&1 >"$rendered") || warnings+=$'\n'"man exited with status $?"
  if [[ -n "$warnings" ]]; then
    echo "FAIL: $page:" >&2
    echo "$warnings" >&2
    errors=$((errors + 1))
  # grotty marks bold text with overstrikes (groff 1.22) or with SGR escape sequences (groff
  # 1.23); the plain text is what remains without either.
  elif ! grep -q '^NAME$' <(sed 's/.\x08//g; s/\x1b\[[0-9;]*m//g' "$rendered"); then
    echo "FAIL: $page renders without a NAME section" >&2
    errors=$((errors + 1))
  else
    echo "$page: rendered without warnings"
  fi
  rm -f "$rendered"
done
((errors == 0))
