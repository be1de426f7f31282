#!/usr/bin/env bash
# Makes the Debian package from BUILD_DIR and checks it: its fields and files,
# the program's hardening, lintian --pedantic, and a second build from scratch
# that must give the same package. Then installs it with apt-get, runs the
# Xvfb smoke test against the installed /usr/bin/vaardigheidstest and removes
# the package again, also when the smoke test fails. Not a CTest test: CPack
# first brings the whole build up to date, which must not happen while other
# tests run.
#
# The package is installed and removed in a throwaway Debian root, never in
# this machine's own system: in the fresh machine this already runs in
# (scripts/fresh-machine.sh), else in one made for it, of this machine's
# release, from the committed scripts and with BUILD_DIR shared.
# usage: round_trip.sh BUILD_DIR
#        round_trip.sh --installed PACKAGE PROBE OUT_DIR   (in a fresh machine only)
set -euo pipefail
sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
readonly program=/usr/bin/vaardigheidstest

# A root made by scripts/fresh-machine.sh carries its mark, and is a chroot.
in_fresh_machine() {
  [ -f /etc/vaardigheidstest-fresh-machine ] && ischroot 2>/dev/null
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "FAIL: need root or sudo to install the package" >&2; exit 1; }
  as_root=(sudo)
fi
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"
}

# install_and_smoke_test PACKAGE PROBE OUT_DIR: installs, tests and removes.
install_and_smoke_test() {
  package=$1 probe=$2 out=$3
  in_fresh_machine || { echo "FAIL: not in a fresh machine; the package is not installed here" >&2; exit 1; }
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

  mkdir -p "$out"
  bash "$sources/tests/smoke/smoke_test.sh" "$program" "$probe" "$out"
}

if [ "${1:-}" = --installed ]; then
  [ $# -eq 4 ] || { echo "usage: $0 --installed PACKAGE PROBE OUT_DIR" >&2; exit 2; }
  install_and_smoke_test "$2" "$3" "$4"
  exit
fi
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
# Whether this machine can make the throwaway root, before the long work.
in_fresh_machine || bash "$sources/scripts/fresh-machine.sh" --check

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
bash "$sources/tests/packaging/check_hardening.sh" "$package"
bash "$sources/tests/packaging/check_lintian.sh" "$package"
bash "$sources/tests/packaging/check_reproducible.sh" "$build" "$package"

probe=$build/tests/smoke/xwindow_probe
out=$build/package-smoke
if in_fresh_machine; then
  install_and_smoke_test "$package" "$probe" "$out"
else
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  echo "note: installing into a fresh $suite root (scripts/fresh-machine.sh), not into this machine" >&2
  bash "$sources/scripts/fresh-machine.sh" --share "$build" "$suite" \
    bash -c 'scripts/install-deps.sh smoke && exec tests/packaging/round_trip.sh --installed "$@"' \
    round-trip "$package" "$probe" "$out"
fi
