#!/usr/bin/env bash
# Where a session bus and the accessibility bus run, a screen reader reaches
# the program's window: its title and the start button on the intro screen
# (Button5), read through AT-SPI. Runs inside a session bus of its own
# (dbus-run-session), with the accessibility bus started on it as a desktop
# starts it and switched on as a screen reader switches it on.
#
# usage: accessibility_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session dbus-send "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
smoke_init "$2"
runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

start_xvfb
"$launcher" --launch-immediately >"$SMOKE_TMP/at-spi.log" 2>&1 &
# On a failure it ends with the session bus, when dbus-run-session does.
LAUNCHER_PID=$!
bus_ready=no
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    bus_ready=yes
    break
  fi
  sleep 0.1
done
[ "$bus_ready" = yes ] || smoke_fail "the accessibility bus did not start: $(cat "$SMOKE_TMP/at-spi.log")"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
echo "ok: accessibility bus running, screen reader switched on"

start_program "$program"
wait_window "Vaardigheidstest"
read_out=$(/usr/bin/python3 "$here/read_accessible.py" "Vaardigheidstest" 20) ||
  smoke_fail "AT-SPI did not reach the window: $read_out
$(program_output)"
expect_equal "window read through AT-SPI" "$(sed -n 's/^window=//p' <<<"$read_out")" "Vaardigheidstest"
expect_equal "push buttons shown, read through AT-SPI" "$(sed -n 's/^push button=//p' <<<"$read_out")" \
  "Klik hier om te starten"
close_window_and_expect_status "$WINDOW_ID" 0 5
_stop_child "$LAUNCHER_PID"
smoke_result
