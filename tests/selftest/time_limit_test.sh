#!/usr/bin/env bash
# cmake/TestTimeLimits.cmake: a test added with no TIMEOUT of its own ends at
# the default limit, and one with its own keeps that. A scratch project with a
# limit of 2 seconds, one test that would sleep for half a minute and one that
# sleeps 3 seconds under a limit of its own of 60.
# usage: time_limit_test.sh TIME_LIMITS_CMAKE
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
[ $# -eq 1 ] || { echo "usage: $0 TIME_LIMITS_CMAKE" >&2; exit 2; }
limits=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/time-limit-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/source"
cat >"$work/source/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(TimeLimits NONE)
enable_testing()
include("$limits")
add_test(NAME hangs COMMAND sleep 30)
add_test(NAME own_limit COMMAND sleep 3)
set_tests_properties(own_limit PROPERTIES TIMEOUT 60)
CMAKE
cmake -S "$work/source" -B "$work/build" -DVAARDIGHEIDSTEST_TEST_TIMEOUT=2 >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
ctest --test-dir "$work/build" --parallel 2 >"$work/ctest.log" 2>&1 || true
outcome() { sed -n "s/.*Test *#[0-9]*: $1 \.*[ *]*\([A-Za-z]*\) .*/\1/p" "$work/ctest.log"; }
expect_equal "a test with no limit of its own, past the default" "$(outcome hangs)" Timeout
expect_equal "a test with a limit of its own, past the default" "$(outcome own_limit)" Passed
checks_result
