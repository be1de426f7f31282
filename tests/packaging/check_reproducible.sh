#!/usr/bin/env bash
# Shows that the Debian package is reproducible: builds the program afresh from
# the same sources in a new directory elsewhere (only the program, not the
# tests), at a later time, with umask 077 and another time zone and locale,
# packs it and compares the package byte for byte with PACKAGE, made from
# BUILD_DIR. The new build takes BUILD_DIR's generator, build type and package
# settings. Both are packed with umask 022, as the scripts pack: cpack writes
# its umask into the headers of the package's three members. Packed once more
# with umask 077, the members themselves must still be the same.
# usage: check_reproducible.sh BUILD_DIR PACKAGE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR PACKAGE" >&2; exit 2; }
build=$(cd "$1" && pwd)
first=$2
[ -f "$first" ] || { echo "FAIL: $first does not exist" >&2; exit 1; }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
sources=$(cache CMAKE_HOME_DIRECTORY)
settings=(-G "$(cache CMAKE_GENERATOR)" -DVAARDIGHEIDSTEST_TESTS=OFF)
for name in CMAKE_BUILD_TYPE CMAKE_PREFIX_PATH CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS \
            CMAKE_EXE_LINKER_FLAGS VAARDIGHEIDSTEST_SANITIZE VAARDIGHEIDSTEST_PACKAGE_MAINTAINER; do
  value=$(cache "$name")
  [ -z "$value" ] || settings+=("-D$name=$value")
done

again=$(mktemp -d "${TMPDIR:-/tmp}/vaardigheidstest-rebuild.XXXXXX")
trap 'rm -rf "$again"' EXIT
log=$again/build.log
# pack UMASK OUTPUT_DIR: makes the package of the new build in OUTPUT_DIR.
pack() {
  (umask "$1"; cpack --config "$again/build/CPackConfig.cmake" -B "$2") >>"$log" 2>&1 || return 1
  local packages=("$2"/vaardigheidstest_*.deb)
  [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] && echo "${packages[0]}"
}
export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
if ! (umask 077
      cmake -S "$sources" -B "$again/build" "${settings[@]}" &&
      cmake --build "$again/build" --parallel "$(nproc)") >"$log" 2>&1 ||
   ! second=$(pack 022 "$again/build") || ! private=$(pack 077 "$again/umask-077"); then
  cat "$log" >&2
  echo "FAIL: the second build of the package failed" >&2
  exit 1
fi

if ! cmp -s "$first" "$second"; then
  echo "FAIL: ${first##*/} built twice differs (first from $build, second from a fresh build):" >&2
  # Which files: the packages' own checksums and their listings.
  for part in ctrl-tarfile fsys-tarfile; do
    diff <(dpkg-deb "--$part" "$first" | tar -tv --full-time) \
         <(dpkg-deb "--$part" "$second" | tar -tv --full-time) >&2 || true
  done
  diff <(dpkg-deb -I "$first" md5sums) <(dpkg-deb -I "$second" md5sums) >&2 || true
  diff <(dpkg-deb -I "$first" control) <(dpkg-deb -I "$second" control) >&2 || true
  exit 1
fi
for member in control.tar.gz data.tar.gz; do
  cmp -s <(ar p "$second" "$member") <(ar p "$private" "$member") ||
    { echo "FAIL: $member of ${first##*/} changes with the umask of the one who packs" >&2; exit 1; }
done
echo "ok: ${first##*/} is the same when built again ($(sha256sum <"$first" | cut -c1-16)...)"
