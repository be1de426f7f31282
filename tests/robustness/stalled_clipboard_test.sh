#!/usr/bin/env bash
# A paste while another program holds the clipboard. One that never answers (a
# hung program) freezes nothing: right after Ctrl+V or Shift+Insert in a
# field, or Ctrl+V in the intro's text, the window still answers a close request, and
# the paste pastes nothing. One that answers still pastes its text.
#
# The bound on the close is there to end a freeze, not to time the program:
# Qt's own clipboard waited five seconds a request, three requests for a paste
# in a field (15 s).
#
# usage: stalled_clipboard_test.sh PROGRAM PROBE OWNER
#   OWNER  the clipboard_owner program (ClipboardOwner.cpp)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM PROBE OWNER" >&2; exit 2; }
program=$1 owner=$3
smoke_init "$2"
for tool in xdotool /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
OWNER_PID=""
trap 'status=$?; _stop_child "$OWNER_PID"; (exit "$status"); smoke_cleanup' EXIT

# The owner, once it holds the clipboard and the selection.
start_owner() {
  _stop_child "$OWNER_PID"
  "$owner" "$@" >"$SMOKE_TMP/owner.out" 2>&1 &
  OWNER_PID=$!
  local _
  for _ in $(seq 100); do
    grep -q '^ready$' "$SMOKE_TMP/owner.out" && return 0
    _running "$OWNER_PID" || break
    sleep 0.05
  done
  smoke_fail "the clipboard owner did not start: $(cat "$SMOKE_TMP/owner.out")"
}

to_check_4="key Return;key a;key a;key BackSpace"

# A click into the intro's text, halfway down the window.
click_intro_text() {
  local x y w h
  read -r x y w h <<<"$(window_geometry "$WINDOW_ID")"
  xdotool mousemove $((x + w / 2)) $((y + h * 55 / 100)) click 1
}

# paste_then_close WHAT TO_SCREEN PASTE : the close request right after the
# paste ends the program within a few seconds.
paste_then_close() {
  local what=$1 to_screen=$2 paste=$3 _
  start_program "$program"
  wait_window "Vaardigheidstest"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/intro.png"
  if [ "$to_screen" = intro-text ]; then
    click_intro_text
  else
    press "$to_screen"
    save_screenshot "$WINDOW_ID" "$SMOKE_TMP/screen.png" "$SMOKE_TMP/intro.png"
  fi
  press "$paste"
  probe close "$WINDOW_ID" || smoke_fail "could not send WM_DELETE_WINDOW to window $WINDOW_ID"
  for _ in $(seq 40); do
    _running "$PROGRAM_PID" || break
    sleep 0.1
  done
  if _running "$PROGRAM_PID"; then
    check_failed "$what: the window still open 4 s after the close request"
    _stop_child "$PROGRAM_PID"
  else
    _reap_program
    expect_equal "$what: status after the close request" "$PROGRAM_STATUS" 0
  fi
  PROGRAM_PID=""
}

# field_after NAME KEYS : the picture of check 4's field after KEYS.
field_after() {
  local name=$1 keys=$2
  start_program "$program"
  wait_window "Vaardigheidstest"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/intro.png"
  press "$to_check_4"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/check-4.png" "$SMOKE_TMP/intro.png"
  press "$keys"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/$name.png" "$SMOKE_TMP/check-4.png"
  close_window_and_expect_status "$WINDOW_ID" 0 20
}

start_xvfb
start_owner stall
paste_then_close "Ctrl+V in a field" "$to_check_4" "key ctrl+v"
paste_then_close "Shift+Insert in a field" "$to_check_4" "key shift+Insert"
paste_then_close "Ctrl+V in the intro's text" intro-text "key ctrl+v"
field_after stalled-paste "key ctrl+v;key z"
field_after typed-z "key z"
expect_equal "the field after Ctrl+V from an owner that never answers, then z, against z typed" \
  "$(same_screen "$SMOKE_TMP/typed-z.png" "$SMOKE_TMP/stalled-paste.png")" same

start_owner answer "Plakwerk"
field_after answered-paste "key ctrl+v;key z"
field_after typed-text "type Plakwerkz"
expect_equal "the field after Ctrl+V from an owner that answers, then z, against the same typed" \
  "$(same_screen "$SMOKE_TMP/typed-text.png" "$SMOKE_TMP/answered-paste.png")" same
expect_equal "the field after the answered paste, against z alone" \
  "$([ "$(same_screen "$SMOKE_TMP/typed-z.png" "$SMOKE_TMP/answered-paste.png")" != same ] && echo differs)" differs
smoke_result
