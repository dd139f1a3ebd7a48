#!/usr/bin/env bash
# Builds the Debian package with CPack and Debian's hardening flags, checks it with lintian (no
# error, no warning, no hardening tag), installs it on this machine (a throw-away CI machine, as
# root), checks that the files are where the menu entry says, that both programs are hardened and
# that the manual pages render without warnings, starts the installed program once from its entry
# on a private X server until its first question appears, and removes the package.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
build=${TARVELON_PACKAGE_BUILD_DIR:-build-pkg}

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

# Debian's build flags with every hardening feature: fortified functions (_FORTIFY_SOURCE=2),
# stack protector, PIE, full RELRO and immediate binding. Debian 12's dpkg-buildflags has no stack
# clash protection yet (later versions add it to hardening=+all), so it is appended the way a
# package's debian/rules appends a flag. CMake reads no CPPFLAGS: the preprocessor's flags go with
# the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_APPEND=-fstack-clash-protection
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
echo "CXXFLAGS: $cxxflags"
echo "LDFLAGS: $ldflags"

# A tree of its own, without tests, with the default prefix: the package installs into /usr all
# the same, and the menu entry's Path and the manual pages are written for /usr when CPack
# installs them.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELON_BUILD_TESTS=OFF \
  -DTARVELON_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j"$(nproc)"

# Every file was compiled with the compiler's hardening flags. (hardening-check below sees the
# linker's; of the compiler's it can see fortification only through the checked functions a
# program calls, and stack clash protection only in functions with large stack frames.)
commands=$(grep '"command":' "$build/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection; do
  if [[ -n "$(grep -v -e " $flag " <<<"$commands")" ]]; then
    echo "FAIL: files compiled without $flag:" >&2
    grep -v -e " $flag " <<<"$commands" | grep -o '[^ ]*\.cpp' >&2
    exit 1
  fi
done
echo "$(grep -c . <<<"$commands") files compiled with -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection"
rm -f "$build"/tarvelon_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/tarvelon_*.deb)
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

depends=$(dpkg-deb --field "$deb" Depends)
# Debian 13 renamed the libraries whose interface changed with 64-bit time (libqt6core6t64).
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -xF -e "$lib" -e "${lib}t64" >/dev/null ||
    { echo "FAIL: the package does not depend on $lib (Depends: $depends)" >&2; exit 1; }
done

# What a distribution checks first: no error and no warning, and (among the informational tags)
# none about hardening.
echo "== lintian"
lintian_log=$(mktemp)
status=0
lintian --fail-on warning --display-info "$deb" 2>&1 | tee "$lintian_log" || status=$?
if ((status != 0)); then
  echo "FAIL: lintian found errors or warnings (status $status)" >&2
  exit 1
fi
if grep -q 'hardening-' "$lintian_log"; then
  echo "FAIL: lintian reports missing hardening" >&2
  exit 1
fi
rm -f "$lintian_log"

installed=""
remove() {
  if [[ -n "$installed" ]]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq tarvelon
  fi
}
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$(realpath "$deb")"
installed=1

[[ "$(command -v tarvelon)" == /usr/bin/tarvelon ]] || { echo "FAIL: tarvelon is not /usr/bin/tarvelon" >&2; exit 1; }
bash tests/install/check-files.sh "" /usr/share /usr/bin /usr/share/doc/tarvelon "$root"
echo "== hardening-check"
# Two checks are left out. Fortify: every call of a function that glibc fortifies is, in these
# programs, on a buffer of fixed size with a constant length, checked at compile time, so no
# __*_chk function is called (the lintian override says the same); the compile commands above
# show the flag. Control flow integrity (-fcf-protection) is no hardening=+all feature of Debian
# 12, and its programs cannot carry the CET marking: glibc's start files lack it. Debian 13's
# hardening-check also asks for branch protection, which is arm64's (-mbranch-protection) and has
# no instructions on amd64; Debian 12's knows no such check.
skip=(--nofortify --nocfprotection)
# Its --help ends with status 1, so its text is taken whole before it is searched.
options=$(hardening-check --help 2>&1 || true)
if [[ "$options" == *--nobranchprotection* ]]; then
  skip+=(--nobranchprotection)
fi
hardening-check --verbose "${skip[@]}" /usr/bin/tarvelon /usr/bin/tarvelon-conjugate
echo "== manual pages"
[[ "$(man -w tarvelon)" == /usr/share/man/man1/tarvelon.1.gz ]] || { echo "FAIL: man tarvelon finds $(man -w tarvelon)" >&2; exit 1; }
bash tests/install/check-manpages.sh /usr/share/man/man1/tarvelon.1.gz \
  /usr/share/man/man1/tarvelon-conjugate.1.gz
# The installed conjugator, pointed at the installed list from another folder.
(cd / && echo halen | tarvelon-conjugate --data /usr/share/tarvelon) | grep $'^halen\tlisted\t' >/dev/null ||
  { echo "FAIL: tarvelon-conjugate --data /usr/share/tarvelon does not conjugate halen" >&2; exit 1; }
desktop-file-validate /usr/share/applications/lu.tarvelon.Tarvelon.desktop
appstreamcli validate --no-net /usr/share/metainfo/lu.tarvelon.Tarvelon.metainfo.xml
# Started as a desktop menu starts it: GLib's launcher reads Exec= and Path= of the entry.
bash tests/install/check-launch.sh --gio /usr/share/applications/lu.tarvelon.Tarvelon.desktop "" /usr/bin question

remove
installed=""
if [[ -e /usr/bin/tarvelon || -e /usr/share/applications/lu.tarvelon.Tarvelon.desktop ||
  -e /usr/share/man/man1/tarvelon.1.gz ]]; then
  echo "FAIL: files are left after removing the package" >&2
  exit 1
fi
echo "package: built, installed, started, removed"
