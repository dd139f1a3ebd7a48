#!/usr/bin/env bash
# Builds the Debian package with CPack, installs it on this machine (a throw-away CI machine, as
# root), checks that the files are where the menu entry says, starts the installed program once
# from its entry on a private X server until its first question appears, and removes the package.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
build=${TARVELON_PACKAGE_BUILD_DIR:-build-pkg}

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

# A tree of its own, without tests, with the default prefix: the package installs into /usr all
# the same, and the menu entry's Path is written for /usr when CPack installs it.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELON_BUILD_TESTS=OFF \
  -DTARVELON_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/tarvelon_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/tarvelon_*.deb)
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$lib" ||
    { echo "FAIL: the package does not depend on $lib (Depends: $depends)" >&2; exit 1; }
done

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
desktop-file-validate /usr/share/applications/lu.tarvelon.Tarvelon.desktop
appstreamcli validate --no-net /usr/share/metainfo/lu.tarvelon.Tarvelon.metainfo.xml
# Started as a desktop menu starts it: GLib's launcher reads Exec= and Path= of the entry.
bash tests/install/check-launch.sh --gio /usr/share/applications/lu.tarvelon.Tarvelon.desktop "" /usr/bin question

remove
installed=""
if [[ -e /usr/bin/tarvelon || -e /usr/share/applications/lu.tarvelon.Tarvelon.desktop ]]; then
  echo "FAIL: files are left after removing the package" >&2
  exit 1
fi
echo "package: built, installed, started, removed"
