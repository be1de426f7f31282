#!/usr/bin/env bash
# The test command's rule on skips (scripts/no-skips-for-missing-tools.sh):
# a test log with a skip for a missing tool fails the run, one with other
# skips or none passes, and a build where ctest never ran fails too.
# usage: skip_rule_test.sh SCRIPT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
[ $# -eq 1 ] || { echo "usage: $0 SCRIPT" >&2; exit 2; }
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/skip-rule-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# judged LOG_LINE...: the rule's status on a build whose last ctest log holds
# these lines among those of passing tests (none: no log at all).
judged() {
  local build=$work/build$RANDOM status=0
  mkdir -p "$build"
  if [ $# -gt 0 ]; then
    mkdir -p "$build/Testing/Temporary"
    { echo "1/2 Testing: smoke.window"; echo "ok: window mapped"; printf '%s\n' "$@"
      echo "2/2 Testing: docs.links"; echo "PASS"; } >"$build/Testing/Temporary/LastTest.log"
  fi
  bash "$script" "$build" >/dev/null 2>&1 || status=$?
  echo "$status"
}
expect_equal "no skip" "$(judged "ok: all there")" 0
expect_equal "a skip for a missing tool" "$(judged "SKIP: xdotool is not installed")" 1
expect_equal "a skip for a missing tool with its hint" \
  "$(judged "SKIP: x86_64-w64-mingw32-windres is not installed (scripts/install-deps.sh windows)")" 1
expect_equal "a skip for another reason" "$(judged "SKIP: needs root to run the program as another user")" 0
expect_equal "no test log: ctest did not run" "$(judged)" 1
checks_result
