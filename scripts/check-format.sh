#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format says, with Debian's
# clang-format (14 on Debian 12, 19 on Debian 13: the code is written so that both lay it out
# alike). Names each file that is not and fails; `clang-format -i FILE` mends it.
# In a git checkout the files are those git tracks or would track; elsewhere every *.cpp and *.h
# outside the build folders and third_party/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' file; do
    [[ -f "$file" ]] && files+=("$file")  # a file deleted but not yet committed is left out
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' ':!:third_party/')
else
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(find . \( -path ./third_party -o -path './build*' -o -path ./.git \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi

if ((${#files[@]} == 0)); then
  echo "No C++ files found below $root" >&2
  exit 1
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "Not laid out as .clang-format says (mend with clang-format -i):" >&2
  for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
  done
  exit 1
fi
echo "clang-format: ${#files[@]} files laid out as .clang-format says"
