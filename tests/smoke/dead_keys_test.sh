#!/usr/bin/env bash
# Dead keys on the real program: with the US-International layout (common on
# Dutch keyboards) a dead key and the key after it make one character, which
# Qt delivers as an input-method commit. On the key screens that character is
# a key press like any other: dead_acute e on check 1 (é) fails check 1 and
# moves on, dead_acute space on check 2 (an apostrophe) fails check 2. The run
# must look, screen for screen, like one that answered those checks with "a",
# and a dead key alone must change nothing.
#
# On the plain US layout, Ctrl+Shift+6 (Ctrl+^) and Ctrl+Shift+- (Ctrl+_)
# make the control characters 30 and 31: they fail checks 1 and 2 like the
# letters do.
#
# usage: dead_keys_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
program=$1
smoke_init "$2"
for tool in xdotool setxkbmap /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

start_xvfb
setxkbmap -layout us -variant intl
# Dead keys are composed by Qt's own compose table, not an input method server.
unset QT_IM_MODULE GTK_IM_MODULE XMODIFIERS

# Screens after each answer; the last answers lead from check 4 to the list of
# errors, all the same in both runs.
screens=(check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
rest=("key Return" "key Return" "key Return" "key Return" "key shift+Tab;key Return" "key Tab;key Return"
      "key Tab;key Return")

# run NAME ANSWER... : the answers from the intro on; a picture after each,
# named by the screen that answer leads to in a run that is not stopped.
run() {
  local name=$1 index=0 answer picture before
  shift
  start_program "$program"
  wait_window "Vaardigheidstest"
  before="$SMOKE_TMP/$name-intro.png"
  save_screenshot "$WINDOW_ID" "$before"
  for answer in "$@"; do
    press "$answer"
    # Each picture once the screen has changed from the one before (a dead key
    # alone changes nothing: then the wait runs out and the same screen is kept).
    picture="$SMOKE_TMP/$name-${screens[$index]}.png"
    save_screenshot "$WINDOW_ID" "$picture" "$before"
    before=$picture
    index=$((index + 1))
  done
  close_window_and_expect_status "$WINDOW_ID" 0 5
}


run letters "key Return" "key a" "key a" "key BackSpace" "${rest[@]}"
# A dead key alone on check 1 first: it composes nothing and ends nothing.
run dead-keys "key Return" "key dead_acute;key e" "key dead_acute;key space" "key BackSpace" "${rest[@]}"
run dead-key-alone "key Return" "key dead_acute"
setxkbmap -layout us
run control-characters "key Return" "key ctrl+shift+6" "key ctrl+shift+minus" "key BackSpace" "${rest[@]}"

expect_equal "pixels differing between check 1 and check 2 after dead_acute e" \
  "$([ "$(differing "$SMOKE_TMP/dead-keys-intro.png" "$SMOKE_TMP/dead-keys-check-1.png")" != 0 ] &&
     [ "$(differing "$SMOKE_TMP/dead-keys-check-1.png" "$SMOKE_TMP/dead-keys-check-2.png")" != 0 ] && echo some)" some
for screen in "${screens[@]}"; do
  [ "$screen" = result ] && continue  # shows the run's duration
  expect_equal "screen $screen against the run with letters" \
    "$(same_screen "$SMOKE_TMP/letters-$screen.png" "$SMOKE_TMP/dead-keys-$screen.png")" same
  expect_equal "screen $screen after Ctrl+^ and Ctrl+_, against the run with letters" \
    "$(same_screen "$SMOKE_TMP/letters-$screen.png" "$SMOKE_TMP/control-characters-$screen.png")" same
done
expect_equal "check 1 after a dead key alone" \
  "$(same_screen "$SMOKE_TMP/letters-check-1.png" "$SMOKE_TMP/dead-key-alone-check-2.png" | sed 's/^same$/still check 1/')" \
  "still check 1"
smoke_result
