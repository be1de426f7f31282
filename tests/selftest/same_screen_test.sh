#!/usr/bin/env bash
# same_screen (smoke/xvfb_lib.sh), which the suites compare screens with, on
# pictures drawn here of a small screen: a button, a field and a check box.
# A blinking text cursor leaves it the same screen; one control's change
# (the focus frame round the button, the box ticked) makes it another, by as
# many pixels as were drawn.
# usage: same_screen_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"
for tool in /usr/bin/convert /usr/bin/compare; do
  [ -x "$tool" ] || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/same-screen-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# draw NAME [DRAWING...]: the screen, with these ImageMagick drawings on top.
draw() {
  local name=$1 drawing=()
  shift
  for each in "$@"; do drawing+=(-draw "$each"); done
  /usr/bin/convert -size 400x300 xc:'#f0f0f0' +antialias -strokewidth 1 \
    -fill white -stroke '#7a7a7a' -draw 'rectangle 40,40 240,64' \
    -fill '#e1e1e1' -stroke '#adadad' -draw 'rectangle 40,100 114,124' \
    -fill white -stroke '#333333' -draw 'rectangle 40,160 52,172' \
    -stroke none "${drawing[@]}" "PNG24:$work/$name.png"
}
draw screen
draw again
# The cursor: one line of 1 by 23 pixels in the field.
draw cursor "fill black rectangle 50,41 50,63"
# A focus frame inside the button: a rectangle's outline of 70 by 20 pixels,
# 2 * 70 + 2 * 18 = 176 pixels.
draw focus "fill none stroke black rectangle 42,102 111,121"
# The box ticked: 7 by 7 pixels inside it.
draw ticked "fill black rectangle 43,163 49,169"

# The verdict, with only the count of a "N pixels differ".
judged() {
  local verdict
  verdict=$(same_screen "$work/$1.png" "$work/$2.png")
  [ "$verdict" = same ] && echo same || echo "${verdict%% *} differ"
}
expect_equal "the same picture twice" "$(judged screen again)" same
expect_equal "a text cursor blinked" "$(judged screen cursor)" same
expect_equal "the focus frame round the button" "$(judged screen focus)" "176 differ"
expect_equal "the box ticked" "$(judged screen ticked)" "49 differ"
checks_result
