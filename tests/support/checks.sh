# shellcheck shell=bash
# Checks a test script counts and reports at its end, for the scripts that
# drive the real program (smoke/xvfb_lib.sh, windows/wine_lib.sh source it):
#
#   expect_equal WHAT ACTUAL EXPECTED   prints ok, or records a failed check
#                                       and goes on
#   check_failed WHAT                   records a failed check the script
#                                       judged itself, and goes on
#   checks_result                       PASS, or how many checks failed and
#                                       status 1; ends the script
#
# CHECK_FAILURES counts the failed checks so far.

CHECK_FAILURES=0

expect_equal() {
  local what=$1 actual=$2 expected=$3
  if [ "$actual" = "$expected" ]; then
    echo "ok: $what: $actual"
  else
    check_failed "$what: got \"$actual\", expected \"$expected\""
  fi
}

check_failed() {
  echo "FAIL: $*" >&2
  CHECK_FAILURES=$((CHECK_FAILURES + 1))
}

checks_result() {
  if [ "$CHECK_FAILURES" -ne 0 ]; then
    echo "FAIL: $CHECK_FAILURES check(s) failed" >&2
    exit 1
  fi
  echo "PASS"
}
