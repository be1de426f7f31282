#!/usr/bin/env bash
# Starts the program on a fresh X server with no window manager and checks its
# window as a window manager and a taskbar see it: title, client size, centred
# position, title-bar functions and buttons, WM_CLASS. Saves a picture of the
# intro screen, then closes the window the way a close button does and expects
# the program to end with status 0.
#
# usage: smoke_test.sh [--screen WIDTHxHEIGHT] [--file-name NAME] [--window-manager] [--dpi DPI]
#                      [--arguments] PROGRAM PROBE OUT_DIR
#   --screen     size of the X screen (default 1280x1024)
#   --dpi        the display's density in its X resources (Xft.dpi), as desktops
#                set it: the window's layout must grow by the program's own rule
#                and the logo stay at its natural size
#   --arguments  start the program with Qt's command-line options and a file
#                name: the program reads none, so nothing may change
#   --window-manager  run openbox, so the window gets a frame and the outer
#                size counts for the centring
#   --file-name  run a copy of PROGRAM under this file name instead
#   PROBE        the xwindow_probe executable
#   OUT_DIR      where the picture of the intro screen goes
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

usage() {
  echo "usage: $0 [--screen WIDTHxHEIGHT] [--file-name NAME] [--window-manager] [--dpi DPI] [--arguments] PROGRAM PROBE OUT_DIR" >&2
  exit 2
}
screen=1280x1024
file_name=""
window_manager=no
dpi=""
arguments=no
while [ $# -gt 0 ]; do
  case $1 in
    --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
    --file-name) [ $# -ge 2 ] || usage; file_name=$2; shift 2 ;;
    --window-manager) window_manager=yes; shift ;;
    --dpi) [ $# -ge 2 ] || usage; dpi=$2; shift 2 ;;
    --arguments) arguments=yes; shift ;;
    --*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 3 ] || usage
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || usage
program=$1
out_dir=$3

smoke_init "$2"
[ -d "$out_dir" ] || smoke_fail "output directory $out_dir does not exist"
if [ -n "$file_name" ]; then
  cp "$program" "$SMOKE_TMP/$file_name"
  program="$SMOKE_TMP/$file_name"
fi

window_title="Vaardigheidstest"
# The design's client size and the logo's box (left, top) grow by the measured
# height of the scaled window font ÷ 13: at 120 dpi the 14-pixel font measures
# 17, at 144 dpi the 17-pixel font measures 21. The 199 rows of the logo show
# as far as the text area below it begins (row 192 at 96 dpi).
case ${dpi:-96} in
  96) client_width=620 client_height=579 logo_left=152 logo_rows=192 ;;
  120) client_width=811 client_height=757 logo_left=199 logo_rows=199 ;;   # 620·17/13, 579·17/13, 152·17/13
  144) client_width=1002 client_height=935 logo_left=246 logo_rows=199 ;;  # 620·21/13, 579·21/13, 152·21/13
  *) usage ;;
esac
logo_top=0

start_xvfb "$screen"
if [ -n "$dpi" ]; then
  command -v xrdb >/dev/null || { echo "SKIP: xrdb is not installed" >&2; exit 77; }
  echo "Xft.dpi: $dpi" | xrdb -merge -nocpp
fi
if [ "$window_manager" = yes ]; then
  start_window_manager
  watch_root
fi
if [ "$arguments" = yes ]; then
  [ -x /usr/bin/import ] || { echo "SKIP: ImageMagick is not installed" >&2; exit 77; }
  # The window as it starts without arguments, to compare with.
  start_program "$program"
  wait_window "$window_title"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/without-arguments.png"
  reference_geometry=$(window_geometry "$WINDOW_ID")
  close_window_and_expect_status "$WINDOW_ID" 0 5
  # A style sheet that would paint the window red, a place and size of Qt's
  # own, another style, right-to-left layout and a file to open.
  printf 'QWidget { background: red; }\n' >"$SMOKE_TMP/red.qss"
  start_program "$program" -stylesheet "$SMOKE_TMP/red.qss" -qwindowgeometry 300x200+5+5 -style fusion \
    -reverse "$SMOKE_TMP/answers.txt"
else
  start_program "$program"
fi
wait_window "$window_title"
echo "ok: window $WINDOW_ID titled \"$window_title\" on $DISPLAY"

picture_name=smoke-intro
if [ -n "$file_name" ]; then picture_name+="-$file_name"; fi
if [ "$screen" != 1280x1024 ]; then picture_name+="-$screen"; fi
if [ "$window_manager" = yes ]; then picture_name+="-framed"; fi
if [ -n "$dpi" ]; then picture_name+="-${dpi}dpi"; fi
if [ "$arguments" = yes ]; then picture_name+="-arguments"; fi
picture="$out_dir/$picture_name.png"
if [ -x /usr/bin/import ] && [ -x /usr/bin/convert ]; then
  save_screenshot "$WINDOW_ID" "$picture"
  echo "ok: intro screen saved as $picture"
  if [ "$arguments" = yes ]; then
    expect_equal "client area's place and size with arguments" "$(window_geometry "$WINDOW_ID")" "$reference_geometry"
    expect_equal "pixels differing from the window started without arguments" \
      "$(/usr/bin/compare -metric AE "$SMOKE_TMP/without-arguments.png" "$picture" null: 2>&1 || true)" 0
  fi
  # The logo at its natural size, unscaled, at the top-left corner of its
  # scaled box: its pixels as the embedded picture decodes (JPEG decoders
  # may differ by a step or two).
  logo_width=$(/usr/bin/identify -format '%w' "$here/../../resources/logo.jpg")
  /usr/bin/convert "$picture" -crop "${logo_width}x${logo_rows}+${logo_left}+${logo_top}" +repage "$SMOKE_TMP/logo.png"
  /usr/bin/convert "$here/../../resources/logo.jpg" -crop "${logo_width}x${logo_rows}+0+0" +repage "$SMOKE_TMP/embedded.png"
  logo_difference=$(/usr/bin/compare -metric AE -fuzz 3% "$SMOKE_TMP/embedded.png" "$SMOKE_TMP/logo.png" null: 2>&1 || true)
  expect_equal "logo pixels differing from the embedded picture at ${logo_left},${logo_top}" "$logo_difference" 0
else
  echo "note: ImageMagick is not installed, no picture of the intro screen" >&2
fi

read -r screen_width screen_height <<<"$(probe screen-size)"
read -r x y width height <<<"$(window_geometry "$WINDOW_ID")"
expect_equal "client area" "${width}x${height}" "${client_width}x${client_height}"
# The outer window centred on the screen, a negative offset taken as 0. With no
# window manager there is no frame: the outer size is the client size.
frame_left=0 frame_right=0 frame_top=0 frame_bottom=0
if [ "$window_manager" = yes ]; then
  read -r frame_left frame_right frame_top frame_bottom <<<"$(frame_extents "$WINDOW_ID")"
  [ -n "$frame_bottom" ] || smoke_fail "the window manager set no _NET_FRAME_EXTENTS"
fi
outer_width=$(( width + frame_left + frame_right ))
outer_height=$(( height + frame_top + frame_bottom ))
left=$(( (screen_width - outer_width) / 2 ))
top=$(( (screen_height - outer_height) / 2 ))
expect_equal "outer position on the ${screen_width}x${screen_height} screen" \
  "$(( x - frame_left )),$(( y - frame_top ))" "$(( left < 0 ? 0 : left )),$(( top < 0 ? 0 : top ))"
if [ "$window_manager" = yes ]; then
  # Asked before the window is mapped, openbox states the frame it will put
  # round it: the frame is mapped where it stays.
  frame=$(frame_window "$WINDOW_ID") || smoke_fail "window $WINDOW_ID is gone from the window tree"
  expect_equal "places of the frame $frame from its mapping on" "$(frame_places "$frame" | paste -sd ' ')" \
    "$(( x - frame_left )),$(( y - frame_top ))"
fi

# A sizeable frame whose title bar has the system menu and the close button only.
hints=$(probe motif-hints "$WINDOW_ID")
expect_equal "_MOTIF_WM_HINTS" "$(sed -n 's/^hints=//p' <<<"$hints")" set
for entry in function.minimize=no function.maximize=no decoration.minimize=no decoration.maximize=no \
             function.close=yes function.move=yes function.resize=yes \
             decoration.border=yes decoration.resizeh=yes decoration.title=yes decoration.menu=yes; do
  key=${entry%%=*}
  expect_equal "motif hint $key" "$(sed -n "s/^$key=//p" <<<"$hints")" "${entry#*=}"
done

wm_class=$(probe wm-class "$WINDOW_ID") || smoke_fail "no WM_CLASS on window $WINDOW_ID"
expect_equal "WM_CLASS class for file ${program##*/}" "$(sed -n 's/^class=//p' <<<"$wm_class")" \
  "$(expected_class_name "$program")"
if [[ ${program##*/} != *.* ]]; then
  expect_equal "WM_CLASS instance" "$(sed -n 's/^instance=//p' <<<"$wm_class")" "${program##*/}"
fi

close_window_and_expect_status "$WINDOW_ID" 0 5
smoke_result
