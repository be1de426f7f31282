#!/usr/bin/env bash
# Starts the program on a fresh X server with no window manager and checks its
# window as a window manager and a taskbar see it: title, client size, centred
# position, title-bar functions and buttons, WM_CLASS. Saves a picture of the
# intro screen, then closes the window the way a close button does and expects
# the program to end with status 0.
#
# usage: smoke_test.sh [--screen WIDTHxHEIGHT] [--file-name NAME] [--window-manager] PROGRAM PROBE OUT_DIR
#   --screen     size of the X screen (default 1280x1024)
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
  echo "usage: $0 [--screen WIDTHxHEIGHT] [--file-name NAME] [--window-manager] PROGRAM PROBE OUT_DIR" >&2
  exit 2
}
screen=1280x1024
file_name=""
window_manager=no
while [ $# -gt 0 ]; do
  case $1 in
    --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
    --file-name) [ $# -ge 2 ] || usage; file_name=$2; shift 2 ;;
    --window-manager) window_manager=yes; shift ;;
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
client_width=620
client_height=579

start_xvfb "$screen"
if [ "$window_manager" = yes ]; then start_window_manager; fi
start_program "$program"
wait_window "$window_title"
echo "ok: window $WINDOW_ID titled \"$window_title\" on $DISPLAY"

picture_name=smoke-intro
if [ -n "$file_name" ]; then picture_name+="-$file_name"; fi
if [ "$screen" != 1280x1024 ]; then picture_name+="-$screen"; fi
if [ "$window_manager" = yes ]; then picture_name+="-framed"; fi
picture="$out_dir/$picture_name.png"
if [ -x /usr/bin/import ] && [ -x /usr/bin/convert ]; then
  save_screenshot "$WINDOW_ID" "$picture"
  echo "ok: intro screen saved as $picture"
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
