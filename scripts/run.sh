#!/usr/bin/env bash
# Builds the program into build/ and starts it. JOBS=n sets the parallel jobs
# of the build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# A build/ made before keeps its setting of the tests: turned off, its tests
# would stay as they are while ctest goes on running them. A new one is made
# without them, whose packages the run profile leaves out.
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DVAARDIGHEIDSTEST_TESTS=OFF)
cmake -S . -B build "${tests[@]}" >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}" --target vaardigheidstest
exec build/vaardigheidstest
