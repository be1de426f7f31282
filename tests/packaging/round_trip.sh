#!/usr/bin/env bash
# Makes the Debian package from BUILD_DIR and checks it: its fields and files,
# lintian --pedantic, and a second build from scratch that must give the same
# package. Then installs it with apt-get, runs the Xvfb smoke test against the
# installed /usr/bin/vaardigheidstest and removes the package again, also when
# the smoke test fails. Not a CTest test: CPack first brings the whole build up
# to date, which must not happen while other tests run.
# usage: round_trip.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
readonly program=/usr/bin/vaardigheidstest

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "FAIL: need root or sudo to install the package" >&2; exit 1; }
  as_root=(sudo)
fi
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"
}

rm -f "$build"/vaardigheidstest_*.deb
# cpack writes its umask into the package (see check_reproducible.sh).
umask 022
if ! cpack --config "$build/CPackConfig.cmake" -B "$build" >"$build/cpack.log" 2>&1; then
  cat "$build/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
fi
shopt -s nullglob
packages=("$build"/vaardigheidstest_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: no single package in $build" >&2; exit 1; }
package=${packages[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
maintainer=$(sed -n 's/^VAARDIGHEIDSTEST_PACKAGE_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
bash "$sources/tests/packaging/check_debian_package.sh" "$package" "$version" "$maintainer"
bash "$sources/tests/packaging/check_lintian.sh" "$package"
bash "$sources/tests/packaging/check_reproducible.sh" "$build" "$package"

if dpkg-query -W -f='${Status}' vaardigheidstest 2>/dev/null | grep -q "install ok installed"; then
  echo "note: vaardigheidstest was installed already; it is replaced and removed afterwards" >&2
fi

remove_package() {
  local status=$?
  apt_get remove vaardigheidstest >/dev/null || { echo "FAIL: apt-get remove vaardigheidstest" >&2; status=1; }
  if [ -e "$program" ]; then
    echo "FAIL: $program is still there after removing the package" >&2
    status=1
  fi
  exit "$status"
}
trap remove_package EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
apt_get install --no-install-recommends "$package" >/dev/null
echo "ok: installed ${package##*/}"
[ -x "$program" ] || { echo "FAIL: the package did not install $program" >&2; exit 1; }

out=$build/package-smoke
mkdir -p "$out"
bash "$sources/tests/smoke/smoke_test.sh" "$program" "$build/tests/smoke/xwindow_probe" "$out"
