#!/usr/bin/env bash
# The system's colours under Wine. Each scheme is set as a participant's saved
# colours (HKCU\Control Panel\Colors) before the real program starts: the
# window's face, a text area, a text field and a label's caption must show
# them, pixel for pixel. The prefix gets its colours back at the end.
# (Following a change while the program runs is the toolkit suite's
# SystemColours test: Wine hands a change made by another process to the
# program's windows, but not to its GetSysColor.)
#
# usage: system_colours_test.sh PROGRAM.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM.exe" >&2; exit 2; }
program=$1
wine_test_init
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }
title=Vaardigheidstest
colours='HKCU\Control Panel\Colors'
# Where Wine keeps the colours changed for this session only (SetSysColors):
# while it has them they stand before the saved ones.
session_colours='HKCU\Software\Wine\Temporary System Parameters\Control Panel\Colors'
names=(ButtonFace Window WindowText)

saved_value() {
  wine reg query "$colours" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"
}
declare -A original
for name in "${names[@]}"; do original[$name]=$(saved_value "$name"); done
had_session_colours=no
wine reg query "$session_colours" >/dev/null 2>&1 && had_session_colours=yes
original_now=$(winprobe colors)

restore_colours() {
  local status=$? name settings=()
  for name in "${names[@]}"; do
    [ -n "${original[$name]}" ] && wine reg add "$colours" /v "$name" /d "${original[$name]}" /f >/dev/null 2>&1
    settings+=("$(sed -n "s/^$name=/$name=/p" <<<"$original_now")")
  done
  winprobe set-colors "${settings[@]}" >/dev/null 2>&1 || true
  [ "$had_session_colours" = yes ] || wine reg delete "$session_colours" /f >/dev/null 2>&1 || true
  (exit "$status")
  wine_cleanup
}
trap restore_colours EXIT

# How many pixels of FILE's area W H X Y have the colour R,G,B, and which
# colour most of them have.
pixels_of() {
  local file=$1 w=$2 h=$3 x=$4 y=$5 colour=$6 hex
  IFS=, read -r r g b <<<"$colour"
  hex=$(printf '#%02X%02X%02X' "$r" "$g" "$b")
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 -format %c histogram:info:- |
    awk -v hex="$hex" 'index($0, hex " ") { sum += $1 } END { print sum + 0 }'
}
most_of() {
  local file=$1 w=$2 h=$3 x=$4 y=$5
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 -format %c histogram:info:- |
    sort -t: -k1,1 -rn | head -1 | sed -E 's/.*\(([^)]*)\).*/\1/; s/ //g' | cut -d, -f1-3
}
# Each area: name | W H X Y in the client area (the layout's own places)
# | the colour most of it has | a colour some of it must have, and how many
# pixels at least.
check_areas() {
  local file=$1 screen=$2 face=$3 window=$4 text=$5 row name w h x y most some least
  shift 5
  for row in "$@"; do
    IFS='|' read -r name w h x y most some least <<<"$row"
    most=${most/face/$face} most=${most/window/$window}
    expect_equal "$screen: colour of $name" "$(most_of "$file" "$w" "$h" "$x" "$y")" "$most"
    if [ -n "$some" ]; then
      some=${some/text/$text}
      count=$(pixels_of "$file" "$w" "$h" "$x" "$y" "$some")
      expect_equal "$screen: $name has pixels of exactly $some" "$([ "$count" -ge "$least" ] && echo "yes")" yes
    fi
  done
}
intro_areas=(
  "the face left of the logo|140|180|4|4|face||"
  "the text area Memo1|600|360|8|200|window|text|50"
)
check4_areas=(
  "the panel's face|100|100|10|205|face||"
  "the caption of Label2|338|25|135|225|face|text|50"
  "the text field Edit1|200|15|205|391|window||"
)

# The participant's saved colours, in force for every program started now.
set_saved() {
  local name=$1 value=$2
  wine reg add "$colours" /v "$name" /d "${value//,/ }" /f >/dev/null
}
# name | ButtonFace | Window | WindowText
schemes=(
  "a scheme of its own|90,140,200|250,240,180|150,20,60"
  "high contrast, white on black|0,0,0|0,0,0|255,255,255"
)
for scheme in "${schemes[@]}"; do
  IFS='|' read -r scheme_name face window text <<<"$scheme"
  wine reg delete "$session_colours" /f >/dev/null 2>&1 || true
  set_saved ButtonFace "$face"
  set_saved Window "$window"
  set_saved WindowText "$text"
  now=$(winprobe colors)
  expect_equal "$scheme_name: the system's colours once saved" \
    "$(grep -E '^(ButtonFace|Window|WindowText)=' <<<"$now" | tr '\n' ' ')" \
    "ButtonFace=$face Window=$window WindowText=$text "

  start_windows_program "$program"
  wait_program_window "$title"
  grab_client "$title" "$WINE_TMP/intro.png"
  check_areas "$WINE_TMP/intro.png" "$scheme_name, intro" "$face" "$window" "$text" "${intro_areas[@]}"
  for keys in Return Return space BackSpace; do xdotool key "$keys"; sleep 0.1; done
  sleep 0.5
  grab_client "$title" "$WINE_TMP/check-4.png"
  check_areas "$WINE_TMP/check-4.png" "$scheme_name, check 4" "$face" "$window" "$text" "${check4_areas[@]}"
  close_and_expect_status "$title" 0
done
wine_result
