#!/usr/bin/env bash
# The test command's rule on skips: a test skips itself, saying
# "SKIP: TOOL is not installed", when a tool it needs is missing. The test
# command installs every tool first, so such a skip means the list of packages
# (scripts/install-deps.sh test) lacks one, and fails the run.
# usage: no-skips-for-missing-tools.sh BUILD_DIR
#   status 0 when the last ctest run in BUILD_DIR skipped no test for a
#   missing tool; else the skip lines on stderr and status 1
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || { echo "FAIL: no test log $log: ctest did not run in $1" >&2; exit 1; }
skips=$(grep '^SKIP: .* is not installed' "$log" | sort -u || true)
if [ -n "$skips" ]; then
  echo "$skips" >&2
  echo "FAIL: tests in $1 skipped for a missing tool: scripts/install-deps.sh test lacks its package" >&2
  exit 1
fi
