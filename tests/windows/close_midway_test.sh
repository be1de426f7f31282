#!/usr/bin/env bash
# Closing the real program under Wine on a screen midway through the test (the
# fifth check, text typed into its field) ends the process with status 0.
#
# usage: close_midway_test.sh PROGRAM.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM.exe" >&2; exit 2; }
wine_test_init
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed" >&2; exit 77; }

start_windows_program "$1"
wait_program_window Vaardigheidstest
grab_client Vaardigheidstest "$WINE_TMP/intro.png"
for keys in Return Return space BackSpace; do xdotool key "$keys"; sleep 0.1; done
xdotool type --delay 30 "Computer"
xdotool key Return
xdotool type --delay 30 "Mul"
grab_client Vaardigheidstest "$WINE_TMP/check-5.png"
changed=$(compare -metric AE "$WINE_TMP/intro.png" "$WINE_TMP/check-5.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 1000 ] || wine_fail "the window still shows the intro screen: the keys did not arrive"
close_and_expect_status Vaardigheidstest 0
wine_result
