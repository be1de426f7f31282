#!/usr/bin/env bash
# Builds the Debian package in build-package/ (Release, without the tests) and
# prints the package's path. Progress goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run >&2

# CPack reads the package's dependencies from the program with dpkg-shlibdeps
# (dpkg-dev), which needs `file`.
missing=()
for package in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

build="build-package"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAARDIGHEIDSTEST_TESTS=OFF >&2
cmake --build "$build" --parallel "$(nproc)" >&2
rm -f "$build"/vaardigheidstest_*.deb
# cpack writes its umask into the package: the same package for everyone.
umask 022
cpack --config "$build/CPackConfig.cmake" -B "$build" >&2
shopt -s nullglob
packages=("$PWD/$build"/vaardigheidstest_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "cpack made no single package in $build/" >&2; exit 1; }
echo "${packages[0]}"
