#!/usr/bin/env bash
# Builds the normal and the sanitizer build and runs every test in both, then
# the Windows build and its tests under Wine. JOBS=n sets the parallel jobs of
# the builds and of ctest (default: all cores), as for scripts/build-windows.sh.
# The Linux builds go into folders of this command's own, build-test/ and
# build-test-sanitize/: the developer's build/ stays as it was configured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=${JOBS:-$(nproc)}
# Also for the package built again from scratch (tests/packaging/round_trip.sh).
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
for build in build-test build-test-sanitize; do
  sanitize=OFF
  [ "$build" = build-test-sanitize ] && sanitize=ON
  echo "== $build"
  # Hardened as the package (cmake/Hardening.cmake); both build types optimise,
  # as _FORTIFY_SOURCE needs.
  cmake -S . -B "$build" -DVAARDIGHEIDSTEST_TESTS=ON -DVAARDIGHEIDSTEST_SANITIZE=$sanitize \
    -DVAARDIGHEIDSTEST_HARDENING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$build" --parallel "$jobs"
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
  scripts/no-skips-for-missing-tools.sh "$build"
  if [ "$build" = build-test ]; then
    echo "== Debian package: fields and files, lintian, built again identically, install, smoke test, remove"
    tests/packaging/round_trip.sh "$build"
  fi
done

# Windows: the Qt for Windows (made once, then found in the cache), the
# program cross-built with its test suites, the zip and the installer; then
# all of them under Wine on an X server of their own.
echo "== build-windows"
# The Linux program beside it is this command's own build.
VAARDIGHEIDSTEST_LINUX_PROGRAM=$PWD/build-test/vaardigheidstest scripts/build-windows.sh --tests
tests/windows/run_tests.sh build-windows
scripts/no-skips-for-missing-tools.sh build-windows
