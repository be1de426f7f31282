#!/usr/bin/env bash
# The taskbar entry under Wine, as far as Windows' own calls show it (Wine has
# no taskbar of its own to look at): one button for the program, labelled with
# the program file's name (cut at the first full stop, first letter kept, the
# rest in lower case) and not with the title; the
# window itself without minimise and maximise buttons; the button's minimise
# hides the window and its restore brings it back active with the focus where
# it was; the button's Close ends the program with status 0.
#
# usage: taskbar_test.sh PROGRAM.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM.exe" >&2; exit 2; }
title=Vaardigheidstest
wine_test_init
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }

# The program under another file name, in a copy of its folder.
cp -r "$(dirname "$1")" "$WINE_TMP/folder"
mv "$WINE_TMP/folder/Vaardigheidstest.exe" "$WINE_TMP/folder/ProefTOETS.nl.exe"

for program in "$1" "$WINE_TMP/folder/ProefTOETS.nl.exe"; do
  file=${program##*/}
  base=${file%%.*}
  rest=${base:1}
  label="${base:0:1}${rest,,}"
  start_windows_program "$program"
  wait_program_window "$title"
  winprobe taskbar "$title" >"$WINE_TMP/taskbar"
  expect_equal "taskbar buttons of $file" "$(sed -n 's/^buttons=//p' "$WINE_TMP/taskbar")" 1
  expect_equal "taskbar label of $file" "$(sed -n 's/^label=//p' "$WINE_TMP/taskbar")" "$label"
  # Wine does not hand another process the entry's icon (WM_GETICON, class
  # icon): shown, not judged.
  echo "note: taskbar icon of $file as Wine tells it: $(sed -n 's/^icon=//p' "$WINE_TMP/taskbar")"
  expect_equal "taskbar button minimises ($file)" "$(sed -n 's/^minimizable=//p' "$WINE_TMP/taskbar")" yes
  winprobe state "$title" >"$WINE_TMP/state"
  for entry in minimizebox=no maximizebox=no sysmenu=yes sizeable=yes active=yes; do
    expect_equal "window of $file: ${entry%%=*}" "$(sed -n "s/^${entry%%=*}=//p" "$WINE_TMP/state")" "${entry#*=}"
  done
  if [ "$program" != "$1" ]; then
    close_and_expect_status "$title" 0 close-taskbar
    continue
  fi

  # To check 4, half an answer typed; minimised and restored through the
  # button, the rest of the answer goes on into the same field.
  for keys in Return Return space BackSpace; do xdotool key "$keys"; sleep 0.1; done
  xdotool type --delay 30 "Comp"
  grab_client "$title" "$WINE_TMP/before.png"
  winprobe minimize "$title" || check_failed "minimise through the taskbar button: win_window_probe minimize failed"
  wait_state "$title" visible no || true
  winprobe state "$title" >"$WINE_TMP/state"
  expect_equal "shown after the button's minimise" "$(sed -n 's/^visible=//p' "$WINE_TMP/state")" no
  expect_equal "minimised after the button's minimise" "$(sed -n 's/^minimized=//p' "$WINE_TMP/state")" yes
  winprobe restore "$title"
  wait_state "$title" active yes || true
  winprobe state "$title" >"$WINE_TMP/state"
  expect_equal "shown after the button's restore" "$(sed -n 's/^visible=//p' "$WINE_TMP/state")" yes
  expect_equal "active after the button's restore" "$(sed -n 's/^active=//p' "$WINE_TMP/state")" yes
  grab_client "$title" "$WINE_TMP/after.png"
  differ=$(compare -metric AE "$WINE_TMP/before.png" "$WINE_TMP/after.png" null: 2>&1 || true)
  [ "${differ%%.*}" -le 30 ] || check_failed "pixels that differ after minimise and restore: $differ, expected at most 30"
  xdotool type --delay 30 "uter"
  grab_client "$title" "$WINE_TMP/typed.png"
  differ=$(compare -metric AE "$WINE_TMP/after.png" "$WINE_TMP/typed.png" null: 2>&1 || true)
  [ "${differ%%.*}" -gt 30 ] || check_failed "typing after the restore reaches the field: $differ pixels changed, expected more than 30"
  close_and_expect_status "$title" 0
done
wine_result
