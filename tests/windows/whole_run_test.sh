#!/usr/bin/env bash
# A whole run of the real Vaardigheidstest.exe under Wine, typed with xdotool as
# a participant would, some answers right and some wrong. Every one of the
# twelve screens is saved (wine-NN-name.png) and must look exactly as Qt draws
# the window given the same keys in a process of its own (expected_screens),
# which also tells the count and the error lines to expect. The same run is
# then typed into the Linux build on X11, and each screen of both is put side
# by side (side-by-side-NN-name.png) for a person to compare.
#
# usage: whole_run_test.sh PROGRAM.exe EXPECTED_SCREENS.exe DLL_DIRS OUT_DIR [LINUX_PROGRAM]
#   DLL_DIRS  where expected_screens finds Qt and the compiler's libraries (a
#             semicolon-separated list); the program itself uses its own folder only
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -ge 4 ] || { echo "usage: $0 PROGRAM.exe EXPECTED_SCREENS.exe DLL_DIRS OUT_DIR [LINUX_PROGRAM]" >&2; exit 2; }
program=$1 expected_screens=$2 dll_dirs=$3 out=$4 linux_program=${5:-}
wine_test_init
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }
mkdir -p "$out"
rm -f "$out"/*.png

title=Vaardigheidstest
screens=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
# The keys that lead from each screen to the next.
steps=(
  "key Return"                                     # start
  "key Return"                                     # check 1, right
  # check 2, wrong: Ctrl+V for the space bar, with nothing on the clipboard
  # (pasting that into the text area crashed the program once)
  "key ctrl+v"
  "key BackSpace"                                  # check 3, right
  "type computer;key Return"                       # check 4, wrong: no capital
  # check 5, wrong: the accents left out (xdotool cannot type letters the
  # keyboard lacks into a Wine program)
  "type Mulvik Tarendo;key Return"
  "key shift+Tab;type VonkaDrel;key Return"        # check 6, right, in the upper field
  "key Return"                                     # check 7, wrong: nothing chosen
  # check 8, right: it arrives with no box focused; the first and the last box
  # change, then "OK"
  "key Tab;key space;key Tab;key Tab;key Tab;key Tab;key space;key Tab;key Return"
  "key Tab;type Haal de fouten uit deze zin;key Return"                     # check 9, right
  "key Tab;key Return"                             # result: "Bekijk de fouten"
)
expected_count=4
expected_lines=(
  ""
  "2: U drukte niet op de spatiebalk"
  ""
  "4 U typte: \"computer\" in plaats van: \"Computer\""
  "5 U typte: \"Mulvik Tarendo\" in plaats van: \"Múlvik Târendo\""
  ""
  "7 U had \"Vogel\" moeten kiezen"
  ""
  ""
)

press() {
  local step action
  IFS=';' read -ra step <<<"$1"
  for action in "${step[@]}"; do
    case $action in
      type\ *) xdotool type --delay 30 -- "${action#type }" ;;
      key\ *)  xdotool key -- "${action#key }" ;;
    esac
    sleep 0.1
  done
}

# What Qt draws for these keys, and what the window then shows.
env -u QT_QPA_PLATFORM WINEPATH="$(wine_path_list "$dll_dirs")" wine "$expected_screens" "$(winepath -w "$WINE_TMP")" "${steps[@]}" \
  >"$WINE_TMP/expected.txt" 2>&1 || wine_fail "expected_screens failed: $(cat "$WINE_TMP/expected.txt")"
tr -d '\r' <"$WINE_TMP/expected.txt" >"$WINE_TMP/expected.values"
expect_equal "count after the run" "$(sed -n 's/^count=//p' "$WINE_TMP/expected.values")" "$expected_count"
for i in "${!expected_lines[@]}"; do
  expect_equal "error line $((i + 1))" "$(sed -n "s/^line$((i + 1))=//p" "$WINE_TMP/expected.values")" \
    "${expected_lines[$i]}"
done

# The real program: the screens it shows as the keys arrive.
start_windows_program "$program"
wait_program_window "$title"
read -r _ _ client_width client_height <<<"$(winprobe geometry "$title" | sed -n 's/^client=//p')"
expect_equal "client size" "${client_width}x${client_height}" 620x579
read -r wx wy ww wh <<<"$(winprobe geometry "$title" | sed -n 's/^window=//p')"
read -r sw sh <<<"$(winprobe geometry "$title" | sed -n 's/^screen=//p')"
expect_equal "whole window centred on the ${sw}x${sh} screen" "$wx,$wy" "$(( (sw - ww) / 2 )),$(( (sh - wh) / 2 ))"

previous=""
for index in "${!screens[@]}"; do
  name=${screens[$index]}
  if [ "$index" -gt 0 ]; then press "${steps[$((index - 1))]}"; fi
  picture=$(printf '%s/wine-%02d-%s.png' "$out" "$index" "$name")
  for _ in 1 2 3 4 5; do
    grab_client "$title" "$picture"
    [ -z "$previous" ] && break
    changed=$(compare -metric AE "$previous" "$picture" null: 2>&1 || true)
    [ "${changed%%.*}" -gt 1000 ] && break
    sleep 0.5
  done
  if [ "$index" -gt 0 ]; then
    expected=$(printf '%s/expected-%02d.png' "$WINE_TMP" "$index")
    a=$picture b=$expected
    if [ "$name" = result ]; then
      # The time the run took differs: its line is left out.
      convert "$picture" -fill black -draw "rectangle 280,350 619,380" "$WINE_TMP/a.png"
      convert "$expected" -fill black -draw "rectangle 280,350 619,380" "$WINE_TMP/b.png"
      a=$WINE_TMP/a.png b=$WINE_TMP/b.png
    fi
    differ=$(compare -metric AE "$a" "$b" "$WINE_TMP/diff.png" 2>&1 || true)
    # A text field's cursor blinks: that many pixels may differ, no more.
    if [ "${differ%%.*}" -le 30 ]; then
      echo "ok: screen $name as Qt draws it ($differ pixels differ)"
    else
      cp "$expected" "$out/expected-$(printf %02d "$index")-$name.png"
      cp "$WINE_TMP/diff.png" "$out/difference-$(printf %02d "$index")-$name.png"
      expect_equal "pixels that differ on screen $name from Qt's own drawing" "$differ" "at most 30"
    fi
  fi
  previous=$picture
done
close_and_expect_status "$title" 0

# The same run on X11, for the pictures side by side.
if [ -z "$linux_program" ] || [ ! -x "$linux_program" ]; then
  echo "note: no Linux build given, no pictures side by side"
  wine_result
  exit 0
fi
env -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_QPA_PLATFORM=xcb "$linux_program" >"$WINE_TMP/linux.log" 2>&1 &
linux_pid=$!
xwindow=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
sleep 1
for index in "${!screens[@]}"; do
  name=${screens[$index]}
  if [ "$index" -gt 0 ]; then press "${steps[$((index - 1))]}"; fi
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$xwindow")"
  x11=$(printf '%s/x11-%02d-%s.png' "$out" "$index" "$name")
  # shellcheck disable=SC2153  # X, Y, WIDTH, HEIGHT come from xdotool
  import -silent -display "$DISPLAY" -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$x11"
  convert "$(printf '%s/wine-%02d-%s.png' "$out" "$index" "$name")" "$x11" -background white -splice 10x0 +append \
    "$(printf '%s/side-by-side-%02d-%s.png' "$out" "$index" "$name")"
done
kill "$linux_pid" 2>/dev/null || true
wait "$linux_pid" 2>/dev/null || true
echo "ok: Wine and X11 screens side by side in $out"
wine_result
