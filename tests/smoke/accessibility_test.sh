#!/usr/bin/env bash
# Where a session bus and the accessibility bus run, a screen reader reaches
# the program's window: its title and the start button on the intro screen
# (Button5), read through AT-SPI. Runs inside a session bus of its own
# (dbus-run-session), with the accessibility bus started on it as a desktop
# starts it and switched on as a screen reader switches it on.
#
# With --bus-at-standard-place the session bus listens where a systemd
# desktop puts it, $XDG_RUNTIME_DIR/bus, and the program is started without
# DBUS_SESSION_BUS_ADDRESS: it must find the bus there.
#
# With --screens the keys lead through all twelve screens, and on each what a
# screen reader is told and reads (roles, names, descriptions, relations, the
# events on the way) must be that screen's rows in accessible_screens.txt.
#
# A screen reader started while the program runs must reach it as well:
# with --screen-reader-later the accessibility bus runs with its switches off
# when the program starts, and they are switched on once the window is there;
# with --accessibility-bus-later the accessibility bus itself starts then, as
# when the first screen reader of a session brings it up.
#
# usage: accessibility_test.sh [--bus-at-standard-place | --screens | --screen-reader-later |
#                               --accessibility-bus-later] PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

bus_at_standard_place=no
screens=no
# When the screen reader comes: before the program (at-start), or after its
# window is there with the accessibility bus running (switched-on-later) or
# not yet running (bus-started-later).
screen_reader=at-start
option=${1:-}
case $option in
  --bus-at-standard-place) bus_at_standard_place=yes; shift ;;
  --screens) screens=yes; shift ;;
  --screen-reader-later) screen_reader=switched-on-later; shift ;;
  --accessibility-bus-later) screen_reader=bus-started-later; shift ;;
esac
[ $# -eq 2 ] || { echo "usage: $0 [--bus-at-standard-place | --screens | --screen-reader-later | --accessibility-bus-later] PROGRAM PROBE" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session dbus-daemon dbus-send "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
[ "$screens" = no ] || command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  options=()
  case $option in --*) options=("$option") ;; esac
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "${options[@]}" "$@"
fi
program=$1
smoke_init "$2"
runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

start_xvfb
if [ "$bus_at_standard_place" = yes ]; then
  start_private_session_bus "$runtime/bus"
fi
# Both switches of the accessibility bus, as a screen reader sets them when it
# starts and stops.
switch_screen_reader() {
  local switch
  for switch in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:$switch "variant:boolean:$1" >/dev/null
  done
}
case $screen_reader in
  at-start) start_accessibility_bus "$runtime" ;;
  switched-on-later)
    start_accessibility_bus "$runtime"
    switch_screen_reader false
    echo "ok: accessibility bus running, screen reader switched off" ;;
esac

if [ "$bus_at_standard_place" = yes ]; then
  unset DBUS_SESSION_BUS_ADDRESS
  echo "ok: session bus only at $runtime/bus"
fi
start_program "$program"
wait_window "Vaardigheidstest"
case $screen_reader in
  switched-on-later)
    switch_screen_reader true
    echo "ok: screen reader switched on after the window showed" ;;
  bus-started-later)
    start_accessibility_bus "$runtime"
    echo "ok: accessibility bus started after the window showed" ;;
esac
if [ "$screens" = yes ]; then
  # The keys that lead from one screen to the next (as close_on_each_screen.sh).
  names=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
  steps=("key Return" "key a" "key space" "key BackSpace" "type x;key Return" "key Return" "key Return"
         "key Return" "key shift+Tab;key Return" "key Tab;key Return" "key Tab;key Return")
  read_out=$(/usr/bin/python3 "$here/read_accessible.py" --screens "Vaardigheidstest" 20 "${steps[@]}") ||
    smoke_fail "AT-SPI did not reach the window: $read_out
$(program_output)"
  # The rows of screen N: from its "screen N" line to the next screen's.
  rows_of() {
    grep -v '^#' | awk -v screen="screen $1" '/^screen / { on = ($0 == screen) } on && NF'
  }
  for index in "${!names[@]}"; do
    expect_equal "what a screen reader reads on screen ${names[$index]}" "$(rows_of "$index" <<<"$read_out")" \
      "$(rows_of "$index" <"$here/accessible_screens.txt")"
  done
else
  read_out=$(/usr/bin/python3 "$here/read_accessible.py" "Vaardigheidstest" 20) ||
    smoke_fail "AT-SPI did not reach the window: $read_out
$(program_output)"
  expect_equal "window read through AT-SPI" "$(sed -n 's/^window=//p' <<<"$read_out")" "Vaardigheidstest"
  expect_equal "push buttons shown, read through AT-SPI" "$(sed -n 's/^push button=//p' <<<"$read_out")" \
    "Klik hier om te starten"
fi
close_window_and_expect_status "$WINDOW_ID" 0 5
_stop_child "$LAUNCHER_PID"
LAUNCHER_PID=""
_stop_child "$BUS_PID"
BUS_PID=""
smoke_result
