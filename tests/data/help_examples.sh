#!/usr/bin/env bash
# Runs tarvelon-conjugate over the shipped data on the texts of an expectations file and compares
# its output with the expected lines.
# Usage: help_examples.sh CONJUGATE DATA_DIR EXPECTATIONS
set -euo pipefail
conjugate=$1
data=$2
expected=$(grep -v '^#' "$3")

actual=$(cut -f1 <<<"$expected" | (cd "$data" && "$conjugate"))
if [[ "$actual" != "$expected" ]]; then
  echo "tarvelon-conjugate does not show what the help text promises:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "$(wc -l <<<"$expected") help-text examples hold"
