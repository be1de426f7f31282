#!/usr/bin/env bash
# A bus that takes connections but never answers (a dbus-daemon stopped with
# SIGSTOP) keeps no window from the participant, nor freezes it: nobody asked
# the program for anything on that bus. The buses are the test's own and
# stopped before the program starts; once the window is there the bus is
# continued, the window closed, and the buses ended.
#
# usage: stopped_bus_test.sh [--accessibility-bus] PROGRAM PROBE
#   without option       the session bus is stopped
#   --accessibility-bus  the session bus answers, with the accessibility bus
#                        started on it (no screen reader switched on), and the
#                        accessibility bus's daemon is stopped
#   --slow-launcher      the same, and the launcher of the accessibility bus is
#                        stopped as well, for a second after the program starts:
#                        it gives the bus's address late
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

stopped=session
slow_launcher=no
case ${1:-} in
  --accessibility-bus) stopped=accessibility; shift ;;
  --slow-launcher) stopped=accessibility; slow_launcher=yes; shift ;;
esac
[ $# -eq 2 ] || { echo "usage: $0 [--accessibility-bus | --slow-launcher] PROGRAM PROBE" >&2; exit 2; }
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed" >&2; exit 77; }
if [ "$stopped" = accessibility ]; then
  for tool in dbus-run-session dbus-send pgrep /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
  if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
    option=--accessibility-bus
    [ "$slow_launcher" = no ] || option=--slow-launcher
    VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$option" "$@"
  fi
fi
program=$1
smoke_init "$2"

STOPPED_PID=""
# A stopped process takes no signal but SIGKILL and SIGCONT: continue it first.
continue_stopped_bus() {
  [ -z "$STOPPED_PID" ] || kill -CONT "$STOPPED_PID" 2>/dev/null || true
  [ "$slow_launcher" = no ] || [ -z "$LAUNCHER_PID" ] || kill -CONT "$LAUNCHER_PID" 2>/dev/null || true
}
stop_buses() {
  continue_stopped_bus
  _stop_child "$LAUNCHER_PID"
  LAUNCHER_PID=""
  _stop_child "$BUS_PID"
  BUS_PID=""
  # The accessibility bus's daemon is the launcher's child, and ends with it.
  [ -z "$STOPPED_PID" ] || ! _running "$STOPPED_PID" || kill -KILL "$STOPPED_PID" 2>/dev/null || true
  STOPPED_PID=""
}
# The script's own status goes on to smoke_cleanup, which ends with it.
end_test() {
  local status=$?
  # A trap's commands run under errexit as well: (exit "$status") would end it.
  set +e
  stop_buses
  (exit "$status")
  smoke_cleanup
}
trap end_test EXIT

runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
start_xvfb

if [ "$stopped" = session ]; then
  start_private_session_bus "$SMOKE_TMP/session-bus"
  STOPPED_PID=$BUS_PID
else
  start_accessibility_bus "$runtime"
  # As on a desktop without assistive tools.
  for switch in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:$switch variant:boolean:false >/dev/null
  done
  # The launcher that owns the bus's name: the bus may have started one of
  # its own as well, for the first request.
  owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '/uint32/ { print $2 }')
  [ "$owner" = "$LAUNCHER_PID" ] || { echo "note: the bus's launcher is $owner, not $LAUNCHER_PID"; LAUNCHER_PID=$owner; }
  STOPPED_PID=$(pgrep -P "$LAUNCHER_PID" -x dbus-daemon) || smoke_fail "the accessibility bus's daemon was not found"
  # The launcher also puts the bus's address on the X root window, where Qt
  # looks for it first; a moment after it starts.
  if command -v xprop >/dev/null; then
    for _ in $(seq 100); do
      xprop -root AT_SPI_BUS 2>/dev/null | grep -q '"' && break
      sleep 0.1
    done
    xprop -root AT_SPI_BUS 2>/dev/null | grep -q '"' && echo "ok: the bus's address is on the root window" ||
      echo "note: the launcher put no address on the root window"
  fi
fi
kill -STOP "$STOPPED_PID"
echo "ok: the $stopped bus is stopped"
if [ "$slow_launcher" = yes ]; then
  kill -STOP "$LAUNCHER_PID"
  echo "ok: its launcher is stopped"
fi

start_program "$program"
if [ "$slow_launcher" = yes ]; then
  sleep 1
  kill -CONT "$LAUNCHER_PID"
  echo "ok: its launcher continued a second after the program started"
fi
# Generous, to end a wait: a program that waits for the bus shows nothing for
# minutes.
wait_window "Vaardigheidstest" 10000
echo "ok: the window is there while the bus is stopped"
# The window still answers: a frozen one would not end when closed.
close_window_and_expect_status "$WINDOW_ID" 0 10
stop_buses
smoke_result
