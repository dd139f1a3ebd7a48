#!/usr/bin/env bash
# Runs data_check over a small verb list with known faults and compares the faults it reports with
# the expected ones: each check must fire where it should, and nowhere else. A fixture that expects
# no fault is one at the edge of a check, which must pass it with status 0.
# Usage: fixture_check.sh DATA_CHECK FIXTURE_DIR DICTIONARY_BASE GERMAN_BASE FRENCH_BASE
set -uo pipefail
check=$1
dir=$2
expected=$(grep -v '^#' "$dir/expected.txt")

output=$("$check" "$dir/verbes.txt" "$dir/irreguliers.txt" "$3" "$dir/allowlist.txt" "$4" "$5" \
  "$dir/kept-apart.txt" 2>&1 >/dev/null)
status=$?
actual=$(grep '^FAIL: ' <<<"$output")
want=1
[[ -z "$expected" ]] && want=0
if [[ $status -ne $want || "$actual" != "$expected" ]]; then
  echo "data_check on $dir: exit status $status (expected $want); reported faults, expected vs actual:"
  diff <(echo "$expected") <(echo "$actual")
  echo "$output"
  exit 1
fi
if [[ -z "$expected" ]]; then
  echo "data_check passes $dir"
else
  echo "data_check reports the $(wc -l <<<"$expected") faults of $dir"
fi
