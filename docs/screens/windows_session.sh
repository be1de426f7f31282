#!/usr/bin/env bash
# The Windows build's screens for the guide, as a course room's PC shows them:
# the real Vaardigheidstest.exe from the folder the portable zip holds, under
# Wine, on an X server and in a Wine prefix of their own. Saves into OUT_DIR
#   windows-intro.png          the intro screen with Windows' usual colours
#   windows-high-contrast.png  the check-5 screen, the words half typed, with
#                              white text on black as a high-contrast theme
#                              sets the system's colours
#
# usage: windows_session.sh WINDOWS_BUILD_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 WINDOWS_BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
out_dir=$(cd "$2" && pwd)
program=$build/Vaardigheidstest/Vaardigheidstest.exe
export WINE_PROBE=$build/win_window_probe.exe
for file in "$program" "$WINE_PROBE"; do
  [ -f "$file" ] || { echo "windows_session: $file is not there: build it with scripts/build-windows.sh --tests" >&2; exit 1; }
done
for tool in Xvfb wine wineserver wineboot xdotool; do
  command -v "$tool" >/dev/null || { echo "windows_session: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-screens.XXXXXX")
PROGRAM_PID=""
stop_all() {
  local status=$?
  if [ -n "$PROGRAM_PID" ]; then kill "$PROGRAM_PID" 2>/dev/null || true; wait "$PROGRAM_PID" 2>/dev/null || true; fi
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap stop_all EXIT

# shellcheck source=SCRIPTDIR/../../tests/support/own_xvfb.sh
source "$root/tests/support/own_xvfb.sh"
start_own_xvfb "$work"
# The keyboard of many Dutch course rooms, with its dead keys for the accents.
setxkbmap -layout us -variant intl
# A fresh prefix, as a new PC has it; no Mono, Gecko, debugger or menu entries.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
wineserver --persistent </dev/null >/dev/null 2>&1
wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/../../tests/windows/wine_lib.sh
source "$root/tests/windows/wine_lib.sh"
TMPDIR=$work wine_test_init
trap stop_all EXIT
title=Vaardigheidstest

# set_colours NAME=R G B ...: saved as the participant's colours, which the
# program reads when it starts.
set_colours() {
  local setting
  for setting in "$@"; do
    wine reg add 'HKCU\Control Panel\Colors' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null 2>&1
  done
  wineserver -k 2>/dev/null || true
  wineserver --persistent </dev/null >/dev/null 2>&1
}

# The colours Windows 10 and 11 have when nobody changed them (Wine's own
# differ a little).
set_colours "ButtonFace=240 240 240" "Window=255 255 255" "WindowText=0 0 0" "ButtonText=0 0 0" \
            "ButtonHilight=255 255 255" "ButtonLight=227 227 227" "ButtonShadow=160 160 160" \
            "ButtonDkShadow=105 105 105" "Highlight=0 120 215" "HighlightText=255 255 255" "GrayText=109 109 109"
start_windows_program "$program"
wait_program_window "$title"
grab_client "$title" "$out_dir/windows-intro.png"
echo "ok: windows-intro"
close_and_expect_status "$title" 0

# White text on black.
set_colours "ButtonFace=0 0 0" "Window=0 0 0" "WindowText=255 255 255" "ButtonText=255 255 255" \
            "Highlight=26 235 255" "HighlightText=0 0 0"
start_windows_program "$program"
wait_program_window "$title"
grab_client "$title" "$work/before.png"
for key in Return Return space BackSpace; do xdotool key "$key"; sleep 0.2; done
xdotool type --delay 60 Computer
xdotool key Return
sleep 0.3
# Half-way through the words, the ú made with ' then u.
xdotool type M; xdotool key dead_acute u; xdotool type --delay 60 "lvik T"
sleep 0.5
grab_client "$title" "$out_dir/windows-high-contrast.png"
echo "ok: windows-high-contrast"
close_and_expect_status "$title" 0
wine_result
