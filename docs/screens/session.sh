#!/usr/bin/env bash
# One session of the real program on an Xvfb server of its own, as a
# participant does it: keyboard and mouse, the accents made with the dead keys
# of the US-International layout, some answers wrong, and pauses as long as a
# participant takes to read and think, so the result shows minutes. Saves a
# picture of six screens into OUT_DIR: intro, check-5 (the words typed, one
# accent left out), check-6 (on arrival), check-8 (the first box ticked, the
# last forgotten), result and error-list.
#
# usage: session.sh PROGRAM PROBE OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../tests/smoke/xvfb_lib.sh
source "$root/tests/smoke/xvfb_lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM PROBE OUT_DIR" >&2; exit 2; }
program=$1
out_dir=$3
smoke_init "$2"
for tool in xdotool setxkbmap; do
  command -v "$tool" >/dev/null || smoke_fail "$tool is not installed"
done

start_xvfb
setxkbmap -layout us -variant intl
# Dead keys are composed by Qt's own table, not by an input method server.
unset QT_IM_MODULE GTK_IM_MODULE XMODIFIERS

start_program "$program"
wait_window "Vaardigheidstest"

# A click at X,Y of the window's client area.
click_at() {
  local x y
  read -r x y _ _ <<<"$(window_geometry "$WINDOW_ID")"
  xdotool mousemove $((x + $1)) $((y + $2)) click 1
  sleep 0.3
}
# Types slowly, as a participant does.
type_slowly() { xdotool type --delay 250 -- "$1"; }
think() { sleep "$1"; }

previous=""
picture() {
  local file=$out_dir/$1.png
  save_screenshot "$WINDOW_ID" "$file" "$previous"
  previous=$file
  echo "ok: $1"
}

picture intro
think 45
click_at $((216 + 193 / 2)) $((528 + 25 / 2))          # "Klik hier om te starten"
think 4; xdotool key Return                             # check 1, right
think 4; xdotool key space                              # check 2, right
think 4; xdotool key BackSpace                          # check 3, right
think 10; type_slowly Computer; xdotool key Return       # check 4, right
# Check 5: the ú made with ' then u, the circumflex forgotten.
think 15; type_slowly M; xdotool key dead_acute u; type_slowly "lvik Tarendo"
picture check-5
think 5; xdotool key Return
picture check-6
# Check 6: typed straight into the lower field, where the cursor stands.
think 12; type_slowly VonkaDrel; xdotool key Return
think 15
click_at $((176 + 30)) $((193 + 161 + 25 / 2))          # check 7: "Vogel"
think 3
click_at $((376 + 75 / 2)) $((193 + 264 + 25 / 2))      # "Klaar"
# Check 8: the first box ticked, the last one left ticked.
think 25
click_at $((160 + 8)) $((192 + 104 + 10))
picture check-8
think 10
click_at $((432 + 75 / 2)) $((192 + 272 + 25 / 2))      # "OK"
# Check 9: a click into the sentence, both words put right with the arrow keys.
think 20
click_at $((210 + 100)) $((193 + 190 + 13))
xdotool key Home; for _ in 1 2 3 4 5 6 7 8; do xdotool key Right; done
think 2; xdotool key Delete Delete; type_slowly fo
think 3; xdotool key End BackSpace BackSpace BackSpace; type_slowly zin
think 2; xdotool key Return
picture result
think 5
click_at $((240 + 130 / 2)) $((193 + 264 + 25 / 2))     # "Bekijk de fouten"
picture error-list
close_window_and_expect_status "$WINDOW_ID" 0 5
smoke_result
