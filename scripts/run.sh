#!/usr/bin/env bash
# Builds the program into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DVAARDIGHEIDSTEST_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target vaardigheidstest
exec build/vaardigheidstest
