#!/usr/bin/env bash
# tests/support/checks.sh, which the smoke, robustness and Wine scripts count
# their checks with: one failed check among passing ones fails the script,
# whether expect_equal or the script itself judged it; none passes it.
# usage: checks_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# outcome CHECK...: the status and last line of a script that sources
# checks.sh, makes these checks (shell commands) and ends with checks_result.
outcome() {
  local status=0 out
  out=$(bash -c 'set -euo pipefail; source "$1"; shift; for check; do eval "$check"; done; checks_result' \
          sh "$here/../support/checks.sh" "$@" 2>&1) || status=$?
  echo "$status $(tail -n 1 <<<"$out")"
}

failures=0
while IFS='|' read -r name expected checks; do
  IFS=';' read -ra each <<<"$checks"
  actual=$(outcome "${each[@]}")
  if [ "$actual" = "$expected" ]; then
    echo "ok: $name: $actual"
  else
    echo "FAIL: $name: got \"$actual\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
done <<'ROWS'
all pass|0 PASS|expect_equal one 1 1;expect_equal two a a;expect_equal three "" ""
one of three fails|1 FAIL: 1 check(s) failed|expect_equal one 1 1;expect_equal two a b;expect_equal three x x
one judged by the script|1 FAIL: 1 check(s) failed|expect_equal one 1 1;check_failed "the window never came"
the last one fails|1 FAIL: 1 check(s) failed|expect_equal one 1 1;expect_equal two 2 3
two fail|1 FAIL: 2 check(s) failed|expect_equal one 1 2;check_failed "no picture"
ROWS
[ "$failures" -eq 0 ] || exit 1
echo PASS
