#!/usr/bin/env bash
# The tests' X servers (support/test_xvfb.sh) keep to the display numbers of
# VAARDIGHEIDSTEST_DISPLAYS: a server started there takes a free number of the
# range, passes over one another server holds, and answers on the display it
# reports; with every number of the range held none starts; a setting that is
# no range is refused. The range here is two numbers of the developer's own
# range (the default where none is set).
# usage: test_xvfb_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/test_xvfb.sh
source "$here/../support/test_xvfb.sh"
for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/test-xvfb-test.XXXXXX")
servers=()
clean_up() {
  local status=$? pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  exit "$status"
}
trap clean_up EXIT

free() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }

# The settings judged by display_range alone.
range_of() { VAARDIGHEIDSTEST_DISPLAYS=$1 display_range 2>/dev/null || echo refused; }
expect_equal "no setting: the default range" "$(unset VAARDIGHEIDSTEST_DISPLAYS; display_range)" "1000 1999"
expect_equal "a range" "$(range_of 200-299)" "200 299"
expect_equal "one number" "$(range_of 250-250)" "250 250"
for bad in 300-200 abc 200 -200 200-70000 " 200-299"; do
  expect_equal "the setting \"$bad\"" "$(range_of "$bad")" refused
done

read -r first last <<<"$(display_range)"
# Two free numbers of the range, the lower held by a server of this test's.
held="" other=""
for _ in $(seq 20); do
  number=$((first + RANDOM % (last - first)))
  if ! free "$number" || ! free $((number + 1)); then continue; fi
  if VAARDIGHEIDSTEST_DISPLAYS=$number-$number launch_xvfb "$work" -nolisten tcp; then
    servers+=("$XVFB_PID")
    held=$number other=$((number + 1))
    break
  fi
done
[ -n "$held" ] || { echo "FAIL: found no two free displays in $first-$last" >&2; exit 1; }
expect_equal "the server this test holds answers" "$(xdpyinfo -display ":$held" >/dev/null 2>&1 && echo yes)" yes

# Started three times in the range of both (from a random one of the two on),
# each server takes the free one, and answers there.
for attempt in 1 2 3; do
  if VAARDIGHEIDSTEST_DISPLAYS=$held-$other launch_xvfb "$work" -nolisten tcp; then
    taken=$XVFB_DISPLAY
    expect_equal "start $attempt in $held-$other, :$held held: the display taken" "$taken" ":$other"
    expect_equal "start $attempt: the server answers on $taken" \
      "$(xdpyinfo -display "$taken" >/dev/null 2>&1 && echo yes)" yes
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    # Until the server has gone, its number stays taken.
    for _ in $(seq 100); do free "$other" && break; sleep 0.05; done
  else
    check_failed "start $attempt in $held-$other did not start a server: $(cat "$work/xvfb.log")"
  fi
done

# Every number of the range held: no server, and no display outside it.
status=0
VAARDIGHEIDSTEST_DISPLAYS=$held-$held launch_xvfb "$work" -nolisten tcp || status=$?
expect_equal "the one number of the range held: launch_xvfb's status" "$status" 1
checks_result
