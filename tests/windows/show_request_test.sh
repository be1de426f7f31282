#!/usr/bin/env bash
# The show request the program is started with, under Wine: `start /max` opens
# the window maximised and active; `start /min` (minimised, not activated)
# keeps it minimised and inactive until it is restored through its taskbar
# button, and only then does it take the activation, with the intro screen as
# after a normal start (its activation handler has arranged the screen then:
# nothing is painted before it ran).
#
# usage: show_request_test.sh PROGRAM.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM.exe" >&2; exit 2; }
program=$1
title=Vaardigheidstest
wine_test_init

# A normal start: the intro screen to compare with.
start_windows_program "$program"
wait_program_window "$title"
grab_client "$title" "$WINE_TMP/normal.png"
close_and_expect_status "$title" 0

start_windows_program "$program" start /wait /max /unix
wait_program_window "$title"
wait_state "$title" maximized yes || true
winprobe state "$title" >"$WINE_TMP/state"
expect_equal "maximised after start /max" "$(sed -n 's/^maximized=//p' "$WINE_TMP/state")" yes
expect_equal "active after start /max" "$(sed -n 's/^active=//p' "$WINE_TMP/state")" yes
# The size a maximised window takes is the window manager's under Wine: with
# none, Wine leaves it as it was. Windows' own state is what is judged.
grab_client "$title" "$WINE_TMP/max.png"
close_and_expect_status "$title" 0

start_windows_program "$program" start /wait /min /unix
wait_program_window "$title"
wait_state "$title" minimized yes || true
# It stays so: looked at again after a while, nothing has changed.
for look in first second; do
  winprobe state "$title" >"$WINE_TMP/state"
  expect_equal "minimised after start /min ($look look)" "$(sed -n 's/^minimized=//p' "$WINE_TMP/state")" yes
  expect_equal "not active after start /min ($look look)" "$(sed -n 's/^active=//p' "$WINE_TMP/state")" no
  expect_equal "not shown after start /min ($look look)" "$(sed -n 's/^visible=//p' "$WINE_TMP/state")" no
  sleep 2
done
winprobe restore "$title"
wait_state "$title" active yes || true
winprobe state "$title" >"$WINE_TMP/state"
expect_equal "shown once restored" "$(sed -n 's/^visible=//p' "$WINE_TMP/state")" yes
expect_equal "minimised once restored" "$(sed -n 's/^minimized=//p' "$WINE_TMP/state")" no
expect_equal "active once restored" "$(sed -n 's/^active=//p' "$WINE_TMP/state")" yes
grab_client "$title" "$WINE_TMP/restored.png"
differ=$(compare -metric AE "$WINE_TMP/normal.png" "$WINE_TMP/restored.png" null: 2>&1 || true)
expect_equal "pixels of the restored window that differ from a normal start's intro screen" "$differ" 0
close_and_expect_status "$title" 0
wine_result
