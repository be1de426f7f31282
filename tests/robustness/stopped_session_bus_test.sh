#!/usr/bin/env bash
# A session bus that takes connections but never answers (a stopped
# dbus-daemon) keeps no window from the participant: nobody asked the
# program for anything on that bus. The bus is the test's own, stopped with
# SIGSTOP before the program starts; once the window is there the bus is
# continued, the window closed, and the bus ended.
#
# usage: stopped_session_bus_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed" >&2; exit 77; }
program=$1
smoke_init "$2"

BUS_PID=""
# A stopped process takes no signal but SIGKILL and SIGCONT: continue it first.
stop_bus() {
  [ -n "$BUS_PID" ] || return 0
  kill -CONT "$BUS_PID" 2>/dev/null || true
  _stop_child "$BUS_PID"
  BUS_PID=""
}
trap 'stop_bus; smoke_cleanup' EXIT

runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
start_xvfb

bus=$SMOKE_TMP/session-bus
dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus" >"$SMOKE_TMP/bus.log" 2>&1 &
BUS_PID=$!
for _ in $(seq 100); do
  [ -S "$bus" ] && break
  sleep 0.1
done
[ -S "$bus" ] || smoke_fail "the session bus did not start: $(cat "$SMOKE_TMP/bus.log")"
kill -STOP "$BUS_PID"
echo "ok: session bus at $bus stopped"

DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" start_program "$program"
# Generous, to end a wait: a program that waits for the bus shows nothing for
# minutes.
wait_window "Vaardigheidstest" 10000
echo "ok: the window is there while the bus is stopped"

kill -CONT "$BUS_PID"
close_window_and_expect_status "$WINDOW_ID" 0 10
stop_bus
smoke_result
