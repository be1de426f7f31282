#!/usr/bin/env bash
# The system's colours under Wine. Each scheme is set as a participant's saved
# colours (HKCU\Control Panel\Colors) before the real program starts: the
# window's face, a text area, a text field, a label's and a button's caption
# and the shades of the bevels must show them, pixel for pixel, each sunken
# border line in the colour Windows' own DrawEdge gives it in that scheme. The
# prefix gets its colours back at the end.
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
names=(ButtonFace Window WindowText ButtonText ButtonHilight ButtonShadow ButtonDkShadow ButtonLight)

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
    if [ -n "${original[$name]}" ]; then
      wine reg add "$colours" /v "$name" /d "${original[$name]}" /f >/dev/null 2>&1 || true
    else
      wine reg delete "$colours" /v "$name" /f >/dev/null 2>&1 || true
    fi
    # The probe sets only the colours it names.
    grep -q "^$name=" <<<"$original_now" && settings+=("$(grep "^$name=" <<<"$original_now")")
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
# | the system colour most of it has | a system colour some of it must have,
# and how many pixels at least. The colours are named as the registry names
# them; the scheme in force gives each its R,G,B (colour_of).
declare -A colour_of
check_areas() {
  local file=$1 screen=$2 row name w h x y most some least
  shift 2
  for row in "$@"; do
    IFS='|' read -r name w h x y most some least <<<"$row"
    expect_equal "$screen: colour of $name ($most)" "$(most_of "$file" "$w" "$h" "$x" "$y")" "${colour_of[$most]}"
    if [ -n "$some" ]; then
      count=$(pixels_of "$file" "$w" "$h" "$x" "$y" "${colour_of[$some]}")
      expect_equal "$screen: $name has pixels of exactly $some (${colour_of[$some]})" \
        "$([ "$count" -ge "$least" ] && echo "yes")" yes
    fi
  done
}
# A sunken border (Memo1 at 0,192 617 x 385; Edit1 at 192,385 217 x 27), as
# Windows' DrawEdge(EDGE_SUNKEN) draws it: above and left the shadow, and
# inside it the dark shadow; below and right the highlight, and inside it the
# 3D light. A panel's raised bevel (Panel1 at 0,193 617 x 385) is one
# line: the highlight above and left, the shadow below and right.
intro_areas=(
  "the face left of the logo|140|180|4|4|ButtonFace||"
  "the text area Memo1|600|360|8|200|Window|WindowText|50"
  "Memo1's border, outer upper line|600|1|8|192|ButtonShadow||"
  "Memo1's border, inner upper line|600|1|8|193|ButtonDkShadow||"
  "Memo1's border, outer left line|1|300|0|200|ButtonShadow||"
  "Memo1's border, inner left line|1|300|1|200|ButtonDkShadow||"
  "Memo1's border, outer lower line|600|1|8|576|ButtonHilight||"
  "Memo1's border, outer right line|1|300|616|200|ButtonHilight||"
  "Memo1's border, inner lower line|600|1|8|575|ButtonLight||"
  "Memo1's border, inner right line|1|300|615|200|ButtonLight||"
  "the caption of Button5|185|17|220|532|ButtonFace|ButtonText|20"
)
check4_areas=(
  "the panel's face|100|100|10|205|ButtonFace||"
  "the caption of Label2|338|25|135|225|ButtonFace|WindowText|50"
  "the text field Edit1|200|15|205|391|Window||"
  "Panel1's bevel, upper line|600|1|8|193|ButtonHilight||"
  "Panel1's bevel, left line|1|300|0|200|ButtonHilight||"
  "Panel1's bevel, lower line|600|1|8|577|ButtonShadow||"
  "Panel1's bevel, right line|1|300|616|200|ButtonShadow||"
  "Edit1's border, outer upper line|200|1|200|385|ButtonShadow||"
  "Edit1's border, inner upper line|200|1|200|386|ButtonDkShadow||"
  "Edit1's border, outer lower line|200|1|200|411|ButtonHilight||"
  "Edit1's border, inner lower line|200|1|200|410|ButtonLight||"
  "Edit1's border, outer left line|1|15|192|391|ButtonShadow||"
  "Edit1's border, inner left line|1|15|193|391|ButtonDkShadow||"
  "Edit1's border, outer right line|1|15|408|391|ButtonHilight||"
  "Edit1's border, inner right line|1|15|407|391|ButtonLight||"
)

# The participant's saved colours, in force for every program started now.
set_saved() {
  local name=$1 value=$2
  wine reg add "$colours" /v "$name" /d "${value//,/ }" /f >/dev/null
}
# name | then each colour of names, in that order
schemes=(
  "a scheme of its own|90,140,200|250,240,180|150,20,60|20,110,40|240,200,220|100,90,60|30,40,10|200,60,160"
  "high contrast, white on black|0,0,0|0,0,0|255,255,255|255,255,0|255,255,255|128,128,128|0,255,255|192,192,192"
  "Windows 10 and 11's own|240,240,240|255,255,255|0,0,0|0,0,0|255,255,255|160,160,160|105,105,105|227,227,227"
)
for scheme in "${schemes[@]}"; do
  IFS='|' read -r scheme_name values <<<"$scheme"
  IFS='|' read -ra scheme_values <<<"$values"
  wine reg delete "$session_colours" /f >/dev/null 2>&1 || true
  for index in "${!names[@]}"; do
    name=${names[$index]}
    colour_of[$name]=${scheme_values[$index]}
    set_saved "$name" "${colour_of[$name]}"
  done
  now=$(winprobe colors)
  for name in "${names[@]}"; do
    # The probe reads the colours it names; the bevels show the others.
    reported=$(sed -n "s/^$name=//p" <<<"$now")
    [ -z "$reported" ] || expect_equal "$scheme_name: $name once saved" "$reported" "${colour_of[$name]}"
  done

  # The colours the border rows name are the ones Windows' own DrawEdge draws
  # a sunken border in, in this scheme.
  edge=$(winprobe sunken-edge)
  for row in OuterUpper=ButtonShadow InnerUpper=ButtonDkShadow OuterLeft=ButtonShadow InnerLeft=ButtonDkShadow \
             OuterLower=ButtonHilight InnerLower=ButtonLight OuterRight=ButtonHilight InnerRight=ButtonLight; do
    expect_equal "$scheme_name: DrawEdge's sunken border, ${row%%=*} line (${row#*=})" \
      "$(sed -n "s/^${row%%=*}=//p" <<<"$edge")" "${colour_of[${row#*=}]}"
  done

  start_windows_program "$program"
  wait_program_window "$title"
  grab_client "$title" "$WINE_TMP/intro.png"
  check_areas "$WINE_TMP/intro.png" "$scheme_name, intro" "${intro_areas[@]}"
  for keys in Return Return space BackSpace; do xdotool key "$keys"; sleep 0.1; done
  sleep 0.5
  grab_client "$title" "$WINE_TMP/check-4.png"
  check_areas "$WINE_TMP/check-4.png" "$scheme_name, check 4" "${check4_areas[@]}"
  close_and_expect_status "$title" 0
done
wine_result
