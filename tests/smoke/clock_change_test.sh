#!/usr/bin/env bash
# The time a run took, as the result screen shows it, when the computer's
# clock is set ahead or back during the run: the program reads the wall clock
# once, at start-up, and counts on from there with a clock no setting moves, so
# the duration stays the run's real one. The real program runs with its wall
# clock faked (libfaketime, its offset read from a file the test rewrites once
# the start button has been pressed; the steady clocks left alone) and is read
# through AT-SPI as in accessibility_test.sh --screens.
#
# usage: clock_change_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session dbus-send xdotool "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
faketime_library=$(dpkg-query -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1 || true)
[ -n "$faketime_library" ] || { echo "SKIP: libfaketime is not installed" >&2; exit 77; }
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
smoke_init "$2"
runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
start_xvfb
start_accessibility_bus "$runtime"

# Up to the result screen, answers right or wrong (as accessibility_test.sh);
# the clock is set just before the first check's key, once the start button's
# screen has gone.
steps=("key Return" "key a" "key space" "key BackSpace" "type x;key Return" "key Return" "key Return"
       "key Return" "key shift+Tab;key Return" "key Tab;key Return")
offset_file=$SMOKE_TMP/clock-offset
set_clock=$SMOKE_TMP/set-clock.sh

# clock change OFFSET: libfaketime's offset from the real time ("+2h", "-1d").
for change in "ahead +3h" "back -1d"; do
  read -r name offset <<<"$change"
  echo "+0" >"$offset_file"
  printf '#!/bin/sh\necho "%s" >"%s"\n' "$offset" "$offset_file" >"$set_clock"
  chmod +x "$set_clock"
  run_steps=("${steps[@]}")
  run_steps[1]="exec --sync $set_clock;${steps[1]}"
  # In a sanitizer build the library comes before AddressSanitizer's, which
  # would refuse to start so.
  LD_PRELOAD=$faketime_library FAKETIME_TIMESTAMP_FILE=$offset_file FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" start_program "$program"
  wait_window "Vaardigheidstest"
  started=$SECONDS
  read_out=$(/usr/bin/python3 "$here/read_accessible.py" --durations-as-shown --screens "Vaardigheidstest" 20 \
               "${run_steps[@]}") ||
    smoke_fail "AT-SPI did not reach the window: $read_out
$(program_output)"
  took=$((SECONDS - started + 1))
  # The label under "De test is gedaan in:" on the result screen (screen 10).
  shown=$(awk '/^screen / { on = ($0 == "screen 10") } on' <<<"$read_out" |
            sed -n '/^2 label "De test is gedaan in:"$/{n;s/^2 label "\(.*\)"$/\1/p;}')
  if [[ $shown =~ ^([0-9]+)\ uur\ \ ([0-9]+)\ min\ \ ([0-9]+)\ sec$ ]]; then
    seconds=$((BASH_REMATCH[1] * 3600 + BASH_REMATCH[2] * 60 + BASH_REMATCH[3]))
    expect_equal "clock set $name during the run: hours shown in \"$shown\"" "${BASH_REMATCH[1]}" 0
    # Against the test's own count of the run's time, not a speed: the
    # duration shown cannot be longer than the run.
    expect_equal "clock set $name during the run: \"$shown\" no longer than the run's ${took} s" \
      "$([ "$seconds" -le "$took" ] && echo yes || echo "no, $seconds s")" yes
  else
    check_failed "clock set $name during the run: the result screen shows \"$shown\" as the time taken"
  fi
  close_window_and_expect_status "$WINDOW_ID" 0 5
done
_stop_child "$LAUNCHER_PID"
LAUNCHER_PID=""
smoke_result
