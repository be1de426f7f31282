#!/usr/bin/env bash
# support/running.sh, which the smoke, Wine and X-server scripts wait on
# processes with: a process counts as running while it runs or is stopped,
# and as ended once it has ended, whether or not it has been waited for; no
# PID is no process. The kernel's own word on each process's state
# (/proc/PID/status) is the oracle.
# usage: running_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
# shellcheck source=../support/running.sh
source "$here/../support/running.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/running-test.XXXXXX")
children=()
clean_up() {
  local status=$? pid
  for pid in "${children[@]}"; do kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  exit "$status"
}
trap clean_up EXIT

# The state letter the kernel gives the process (R, S, T, Z, ...), or "gone".
kernel_state() {
  sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null | grep . || echo gone
}

# Waits until the kernel gives the process that state (at most 30 s, to end a hang).
wait_state() {
  local pid=$1 state=$2 _
  for _ in $(seq 300); do
    [ "$(kernel_state "$pid")" = "$state" ] && return 0
    sleep 0.1
  done
  echo "FAIL: process $pid never reached state $state (it is $(kernel_state "$pid"))" >&2
  exit 1
}

sleep 300 &
sleeping=$!
children+=("$sleeping")

sleep 300 &
stopped=$!
children+=("$stopped")
kill -STOP "$stopped"
wait_state "$stopped" T

# bash waits for its own children as soon as they end, so the zombie is the
# child of a process that never waits: a shell that became sleep.
# Nothing but builtins before the exec: any other command would have the
# shell wait, and so reap the child.
sh -c 'sh -c "exit 3" & echo $! >"$1"; exec sleep 300' sh "$work/zombie" &
children+=("$!")
for _ in $(seq 300); do
  grep -qx '[0-9][0-9]*' "$work/zombie" 2>/dev/null && break
  sleep 0.1
done
ended=$(cat "$work/zombie")
wait_state "$ended" Z

sh -c 'exit 0' &
reaped=$!
wait "$reaped" || true
wait_state "$reaped" gone

while IFS='|' read -r name pid expected; do
  if _running "$pid"; then actual=yes; else actual=no; fi
  expect_equal "$name (kernel: $(kernel_state "$pid"))" "$actual" "$expected"
done <<ROWS
a process that runs|$sleeping|yes
a stopped process|$stopped|yes
a process that ended and was not waited for|$ended|no
a process that ended and was waited for|$reaped|no
no PID||no
ROWS
checks_result
