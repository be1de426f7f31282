#!/usr/bin/env bash
# Shows that the Debian package is reproducible. Checks that PACKAGE, made from
# BUILD_DIR, dates its files at SOURCE_DATE_EPOCH: the environment's, else the
# time of the last commit. Then copies the sources (as they are, with
# today's file times) to a new directory on another file system, builds the program there
# afresh (only the program, not the tests) with umask 077, another time zone
# and locale, in a build folder inside the copy when BUILD_DIR is outside its
# sources and outside when it is inside, packs it and compares the package
# byte for byte with PACKAGE.
# The new build takes BUILD_DIR's generator, build type and package settings.
# Both are packed with umask 022, as the scripts pack: cpack writes its umask
# into the headers of the package's three members. Packed once more with umask
# 077, the members themselves must still be the same.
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
            CMAKE_EXE_LINKER_FLAGS VAARDIGHEIDSTEST_SANITIZE VAARDIGHEIDSTEST_HARDENING \
            VAARDIGHEIDSTEST_PACKAGE_MAINTAINER; do
  value=$(cache "$name")
  [ -z "$value" ] || settings+=("-D$name=$value")
done

# The epoch the package takes (packaging/CPackSourceDateEpoch.cmake.in); the
# copy is no git checkout and is given it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$sources" log -1 --format=%ct 2>/dev/null ||
                      dpkg-parsechangelog -l "$sources/packaging/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH
stamp=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
off_times=$(dpkg-deb --fsys-tarfile "$first" | TZ=UTC tar -tv --full-time |
            awk -v stamp="$stamp" '$4 " " $5 != stamp { print }')
if [ -n "$off_times" ]; then
  echo "FAIL: files of ${first##*/} not dated $stamp UTC, e.g.:" >&2
  head -3 <<<"$off_times" >&2
  exit 1
fi

# The second build goes on another kind of file system than the first: a
# tmpfs (/dev/shm) when the first is on disk, the disk (/var/tmp) when the
# first is on a tmpfs. Nothing in the package may depend on where it was made.
first_fs=$(stat -f -c %T "$build")
place=/dev/shm
[ "$first_fs" != tmpfs ] || place=/var/tmp
place_fs=$(stat -f -c %T "$place" 2>/dev/null || echo none)
if [ "$place_fs" = "$first_fs" ] || [ "$place_fs" = none ] || [ ! -w "$place" ]; then
  echo "FAIL: no writable file system other than $first_fs ($build) for the second build: $place is $place_fs" >&2
  exit 1
fi
again=$(mktemp -d "$place/vaardigheidstest-rebuild.XXXXXX")
trap 'rm -rf "$again"' EXIT
log=$again/build.log
# The files git knows of or would add, as they are in the working tree.
copy=$again/sources
mkdir "$copy"
if git -C "$sources" rev-parse --git-dir >/dev/null 2>&1; then
  if ! (cd "$sources" && git ls-files -z --cached --others --exclude-standard | sort -zu |
        while IFS= read -r -d '' file; do
          [ ! -e "$file" ] || cp --parents --no-dereference -- "$file" "$copy"
        done); then
    echo "FAIL: could not copy the sources to $copy" >&2
    exit 1
  fi
else
  echo "note: $sources is no git checkout; the second build is made from it in place" >&2
  copy=$sources
fi

# The new build stands elsewhere relative to its sources than the first, and
# under another name: when the first is inside its sources, the new one is
# outside the copy, a level deeper than it; when the first is outside, the new
# one is inside the copy. The package is the same wherever its build folder is.
rebuild=$again/builds/package
if [ "$copy" != "$sources" ]; then
  case "$build/" in
    "$sources"/*) ;;
    *) rebuild=$copy/build-again ;;
  esac
fi

# pack UMASK OUTPUT_DIR: makes the package of the new build in OUTPUT_DIR.
pack() {
  (umask "$1"; cpack --config "$rebuild/CPackConfig.cmake" -B "$2") >>"$log" 2>&1 || return 1
  local packages=("$2"/vaardigheidstest_*.deb)
  [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] && echo "${packages[0]}"
}
export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
if ! (umask 077
      cmake -S "$copy" -B "$rebuild" "${settings[@]}" &&
      cmake --build "$rebuild" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}") >"$log" 2>&1 ||
   ! second=$(pack 022 "$rebuild") || ! private=$(pack 077 "$again/umask-077"); then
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
