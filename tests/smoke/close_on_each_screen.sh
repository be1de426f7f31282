#!/usr/bin/env bash
# Takes the real program to each of its twelve screens with the keyboard, saves
# a picture of the screen, then closes the window there as a close button does:
# the program must end with status 0 every time. Each picture must differ
# clearly from the one before, so the keys are known to have arrived.
#
# usage: close_on_each_screen.sh PROGRAM PROBE OUT_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM PROBE OUT_DIR" >&2; exit 2; }
program=$1
out_dir=$3
smoke_init "$2"
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }

# The keys that lead from one screen to the next (answers right or wrong).
screens=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
keys_to_next=(
  "key Return"                          # start
  "key a"                               # check 1, a letter
  "key space"                           # check 2
  "key BackSpace"                       # check 3
  "type x;key Return"                   # check 4
  "key Return"                          # check 5, empty
  "key Return"                          # check 6, Enter in the lower field
  "key Return"                          # check 7, "Klaar" has the focus
  "key shift+Tab;key Return"            # check 8, to "OK"
  "key Tab;key Return"                  # check 9, the sentence unchanged
  "key Tab;key Return"                  # result, "Bekijk de fouten"
)

start_xvfb
previous=""
for index in "${!screens[@]}"; do
  name=${screens[$index]}
  start_program "$program"
  wait_window "Vaardigheidstest"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/start.png"
  for ((step = 0; step < index; step++)); do press "${keys_to_next[$step]}"; done
  picture=$(printf '%s/screen-%02d-%s.png' "$out_dir" "$index" "$name")
  save_screenshot "$WINDOW_ID" "$picture" "$previous"
  if [ -n "$previous" ]; then
    changed=$(/usr/bin/compare -metric AE "$previous" "$picture" null: 2>&1 || true)
    [ "${changed%%.*}" -gt "$SCREEN_CHANGE_PIXELS" ] ||
      smoke_fail "screen $name looks like the screen before it ($changed pixels differ): the keys did not arrive"
  fi
  previous=$picture
  close_window_and_expect_status "$WINDOW_ID" 0 5
  echo "ok: closed on screen $name"
done
smoke_result
