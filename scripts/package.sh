#!/usr/bin/env bash
# Builds the Debian package in build-package/ (Release, without the tests) and
# prints the package's path. Progress goes to stderr. JOBS=n sets the parallel
# jobs of the build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

build="build-package"
# Hardened as Debian builds its packages (cmake/Hardening.cmake).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAARDIGHEIDSTEST_TESTS=OFF -DVAARDIGHEIDSTEST_HARDENING=ON >&2
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" >&2
rm -f "$build"/vaardigheidstest_*.deb
# cpack writes its umask into the package: the same package for everyone.
umask 022
cpack --config "$build/CPackConfig.cmake" -B "$build" >&2
shopt -s nullglob
packages=("$PWD/$build"/vaardigheidstest_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "cpack made no single package in $build/" >&2; exit 1; }
echo "${packages[0]}"
