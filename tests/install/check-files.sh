#!/usr/bin/env bash
# Checks an installed Tarvelon: the menu entry points at the installed program and at the folder
# that holds the two data files, the icon is there in every size the entry can ask for, and the
# manual pages, the metainfo and the documents are in place.
#
#   check-files.sh ROOT DATADIR BINDIR DOCDIR SOURCE
#
# ROOT is the DESTDIR of the install (empty for an installed package); DATADIR, BINDIR and DOCDIR
# are the absolute installed folders without ROOT; SOURCE is the source tree, whose data files
# the installed ones must equal.
set -euo pipefail
if (($# != 5)); then
  echo "usage: $0 ROOT DATADIR BINDIR DOCDIR SOURCE" >&2
  exit 2
fi
root=$1 datadir=$2 bindir=$3 docdir=$4 source=$5
id=lu.tarvelon.Tarvelon
errors=0
fail() {
  echo "FAIL: $*" >&2
  errors=$((errors + 1))
}

entry_key() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$entry"
}

entry=$root$datadir/applications/$id.desktop
if [[ ! -f "$entry" ]]; then
  echo "FAIL: no menu entry at $entry" >&2
  exit 1
fi

path=$(entry_key Path)
[[ "$path" == "$datadir/tarvelon" ]] || fail "Path=$path, but the data is installed in $datadir/tarvelon"
for file in verbes.txt irreguliers.txt; do
  if [[ ! -f "$root$path/$file" ]]; then
    fail "$file is not in the entry's Path ($root$path)"
  elif ! cmp -s "$root$path/$file" "$source/data/$file"; then
    fail "the installed $file differs from data/$file"
  fi
done

program=$(entry_key Exec)
program=${program%% *}
[[ "$program" == tarvelon ]] || fail "Exec starts $program, not tarvelon"
for binary in tarvelon tarvelon-conjugate; do
  [[ -x "$root$bindir/$binary" ]] || fail "$binary is not installed in $bindir"
done

icon=$(entry_key Icon)
[[ "$icon" == "$id" ]] || fail "Icon=$icon, not the application's id $id"
icons=$root$datadir/icons/hicolor
[[ -f "$icons/scalable/apps/$icon.svg" ]] || fail "no scalable icon $icon.svg"
for size in 16 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$icon.png
  if [[ ! -f "$png" ]]; then
    fail "no ${size}x${size} icon"
  elif [[ "$(identify -format '%wx%h' "$png")" != "${size}x${size}" ]]; then
    fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
  fi
done

metainfo=$root$datadir/metainfo/$id.metainfo.xml
if [[ ! -f "$metainfo" ]]; then
  fail "no metainfo at $metainfo"
else
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
fi

# The manual pages, filled in with the data folder of this install.
for page in tarvelon tarvelon-conjugate; do
  man_page=$root$datadir/man/man1/$page.1.gz
  if [[ ! -f "$man_page" ]]; then
    fail "no manual page $page(1) at $man_page"
  # grep reads the page to its end: one that stopped at the first match could leave gzip writing
  # into a closed pipe, which pipefail would take for a page without the folder.
  elif ! gzip -dc "$man_page" | grep -F "$path" >/dev/null; then
    fail "$page(1) does not name the data folder $path"
  fi
done

for doc in README.md copyright; do
  [[ -f "$root$docdir/$doc" ]] || fail "$doc is not in $docdir"
done
if [[ -f "$source/data/CREDITS" && ! -f "$root$docdir/CREDITS" ]]; then
  fail "data/CREDITS is not in $docdir"
fi

if ((errors)); then
  exit 1
fi
echo "menu entry, program, data, manual pages, icons, metainfo and documents are in place"
