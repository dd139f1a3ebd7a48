#!/usr/bin/env bash
# Builds the verb data anew with scripts/make_verbes.py and compares it with the shipped files:
# data/verbes.txt and data/irreguliers.txt are the generator's output, not edited by hand.
# Usage: generated_check.sh PYTHON SOURCE_DIR DICTIONARY_BASE WORK_DIR
set -euo pipefail
python=$1
root=$2
work=$4
rm -rf "$work"
mkdir -p "$work"
"$python" "$root/scripts/make_verbes.py" --out "$work" --dictionary "$3"
status=0
for file in verbes.txt irreguliers.txt; do
  if ! diff -u "$root/data/$file" "$work/$file"; then
    echo "data/$file differs from what scripts/make_verbes.py makes of tests/data/verbs-source.txt"
    status=1
  fi
done
exit $status
