#!/usr/bin/env bash
# Builds the normal and the sanitizer build and runs every test in both, then
# the Windows build and its tests under Wine. JOBS=n sets the parallel jobs of
# the builds and of ctest (default: all cores), as for scripts/build-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=${JOBS:-$(nproc)}
# A test skips itself when a tool it needs is missing. Here every tool is
# installed above, so such a skip means the list of packages lacks one.
no_skip_for_missing_tools() {
  local log=$1/Testing/Temporary/LastTest.log
  if grep -q '^SKIP: .* is not installed' "$log"; then
    grep '^SKIP: .* is not installed' "$log" | sort -u >&2
    echo "FAIL: tests in $1 skipped for a missing tool: scripts/install-deps.sh test lacks its package" >&2
    exit 1
  fi
}
for build in build build-sanitize; do
  sanitize=OFF
  [ "$build" = build-sanitize ] && sanitize=ON
  echo "== $build"
  # Hardened as the package (cmake/Hardening.cmake); both build types optimise,
  # as _FORTIFY_SOURCE needs.
  cmake -S . -B "$build" -DVAARDIGHEIDSTEST_TESTS=ON -DVAARDIGHEIDSTEST_SANITIZE=$sanitize \
    -DVAARDIGHEIDSTEST_HARDENING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$build" --parallel "$jobs"
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
  no_skip_for_missing_tools "$build"
  if [ "$build" = build ]; then
    echo "== Debian package: fields and files, lintian, built again identically, install, smoke test, remove"
    tests/packaging/round_trip.sh "$build"
  fi
done

# Windows: the Qt for Windows (made once, then found in the cache), the
# program cross-built with its test suites, the zip and the installer; then
# all of them under Wine on an X server of their own.
echo "== build-windows"
scripts/build-windows.sh --tests
tests/windows/run_tests.sh build-windows
no_skip_for_missing_tools build-windows
