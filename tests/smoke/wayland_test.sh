#!/usr/bin/env bash
# The real program in a GNOME Wayland session: GNOME's compositor (mutter)
# runs headless on a virtual 1280x1024 monitor, with its Xwayland, inside a
# session bus of its own with the accessibility bus on it, a screen reader
# switched on, and XDG_SESSION_TYPE=wayland as a desktop session sets it.
#
#   xwayland  Qt's Wayland plugin is installed but the user chose no platform:
#             the program runs through Xwayland. Its window is an X client on
#             the compositor's X display: client area 620x579, the outer
#             window (with the frame the compositor puts round it) centred on
#             the screen, the intro screen pixel for pixel as on a plain X
#             server, the focus on the start button; Enter (XTEST) starts the
#             test.
#   native    QT_QPA_PLATFORM=wayland: the window appears (the program hands
#             the compositor a painted buffer), the compositor activates it,
#             the intro screen shows with the focus on the start button, and
#             Enter (through the compositor's remote-desktop interface) starts
#             the test. What the window shows is read through AT-SPI.
#
# usage: wayland_test.sh xwayland|native PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

usage() {
  echo "usage: $0 xwayland|native PROGRAM PROBE" >&2
  exit 2
}
[ $# -eq 3 ] || usage
mode=$1
case $mode in xwayland | native) ;; *) usage ;; esac

launcher=/usr/libexec/at-spi-bus-launcher
for tool in mutter Xwayland dbus-run-session dbus-send "$launcher" /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
if [ "$mode" = xwayland ]; then
  for tool in xdotool xprop xwininfo Xvfb /usr/bin/import /usr/bin/convert /usr/bin/compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
fi
# Qt's Wayland plugin, where this Qt keeps its platform plugins.
qt_plugins=""
if command -v qtpaths6 >/dev/null; then
  qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null) || qt_plugins=""
fi
if [ -z "$qt_plugins" ] && command -v qmake6 >/dev/null; then
  qt_plugins=$(qmake6 -query QT_INSTALL_PLUGINS 2>/dev/null) || qt_plugins=""
fi
[ -n "$qt_plugins" ] || { echo "SKIP: qtpaths6 is not installed" >&2; exit 77; }
compgen -G "$qt_plugins/platforms/libqwayland*.so" >/dev/null ||
  { echo "SKIP: qt6-wayland (Qt's Wayland platform plugin) is not installed" >&2; exit 77; }

if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$2
[ -x "$program" ] || smoke_fail "program $program is not an executable"
smoke_init "$3"
title="Vaardigheidstest"
screen_width=1280 screen_height=1024

MUTTER_PID=""
SESSION_COMMAND_PID=""
KEYBOARD_PID=""
wayland_cleanup() {
  local status=$?
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  _stop_child "$KEYBOARD_PID"
  # The command the compositor runs ends the compositor when it ends.
  _stop_child "$SESSION_COMMAND_PID"
  _stop_child "$MUTTER_PID"
  _stop_child "$LAUNCHER_PID"
  LAUNCHER_PID=""
  if [ "$status" -ne 0 ] && [ -s "$SMOKE_TMP/mutter.log" ]; then
    echo "--- mutter's output:" >&2
    cat "$SMOKE_TMP/mutter.log" >&2
    echo "---" >&2
  fi
  set +e
  (exit "$status")
  smoke_cleanup
}
trap wayland_cleanup EXIT

runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime


# The intro screen on a plain X server, to compare the Xwayland window with.
if [ "$mode" = xwayland ]; then
  start_xvfb "${screen_width}x${screen_height}"
  start_program "$program"
  wait_window "$title"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/xvfb-intro.png"
  close_window_and_expect_status "$WINDOW_ID" 0 5
  _stop_child "$XVFB_PID"
  XVFB_PID=""
  unset DISPLAY
  echo "ok: intro screen on Xvfb taken"
fi

start_accessibility_bus "$runtime"

# The compositor runs one command in the session, with WAYLAND_DISPLAY, DISPLAY
# (its Xwayland) and XAUTHORITY set: here one that writes its environment down
# for this script and stays until this script ends. Settings from memory: the
# defaults, not this machine's user's (placement, keyboard). Mutter has no
# setting for its Xwayland's display number: it takes the lowest free one,
# outside the tests' range (../support/test_xvfb.sh).
session_env=$SMOKE_TMP/session.env
# shellcheck disable=SC2016  # expanded by the command's own shell
GSETTINGS_BACKEND=memory mutter --wayland --headless --virtual-monitor "${screen_width}x${screen_height}" -- \
  /bin/sh -c 'echo "$$" >"$1.pid" && env >"$1.tmp" && mv "$1.tmp" "$1" && exec tail --pid="$2" -f /dev/null' \
  sh "$session_env" "$$" >"$SMOKE_TMP/mutter.log" 2>&1 &
MUTTER_PID=$!
deadline=$((SECONDS + 30))
until [ -s "$session_env" ]; do
  _running "$MUTTER_PID" || smoke_fail "mutter ended before it ran the session's command"
  [ "$SECONDS" -lt "$deadline" ] || smoke_fail "mutter did not run the session's command within 30 s"
  sleep 0.1
done
SESSION_COMMAND_PID=$(cat "$session_env.pid")
session_value() {
  sed -n "s/^$1=//p" "$session_env"
}
wayland_display=$(session_value WAYLAND_DISPLAY)
x_display=$(session_value DISPLAY)
[ -n "$wayland_display" ] || smoke_fail "mutter set no WAYLAND_DISPLAY"
[ -n "$x_display" ] || smoke_fail "mutter set no DISPLAY (no Xwayland)"
export WAYLAND_DISPLAY=$wayland_display DISPLAY=$x_display
xauthority=$(session_value XAUTHORITY)
if [ -n "$xauthority" ]; then export XAUTHORITY=$xauthority; fi
echo "ok: mutter running: WAYLAND_DISPLAY=$WAYLAND_DISPLAY, Xwayland on DISPLAY=$DISPLAY"

# wait_keyboard LINE: until the keyboard reports LINE.
wait_keyboard() {
  local deadline=$((SECONDS + 10))
  until grep -qx "$1" "$SMOKE_TMP/keyboard.log"; do
    _running "$KEYBOARD_PID" || smoke_fail "mutter's remote-desktop keyboard ended: $(cat "$SMOKE_TMP/keyboard.log")"
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "mutter's remote-desktop keyboard did not report \"$1\" within 10 s"
    sleep 0.1
  done
}

# The native run's keyboard, as a desktop has one before any program starts:
# the headless compositor has none, and gives no Wayland window the keyboard
# focus without one. (On Xwayland the keys go in through XTEST.)
if [ "$mode" = native ]; then
  mkfifo "$SMOKE_TMP/keys"
  /usr/bin/python3 -B "$here/wayland_helper.py" keyboard <"$SMOKE_TMP/keys" >"$SMOKE_TMP/keyboard.log" 2>&1 &
  KEYBOARD_PID=$!
  exec {keys}>"$SMOKE_TMP/keys"
  wait_keyboard ready
  # mutter drops the first key of a new keyboard: a Shift, pressed before any
  # window is there, takes that place.
  echo 0xffe1 >&"$keys"
  wait_keyboard "pressed 0xffe1"
  echo "ok: keyboard through mutter's remote-desktop interface"
fi

# The program as a desktop session starts it: no scaling or font settings of
# the caller's; in the native run Qt's Wayland plugin asked for by name and
# what the program says to the compositor logged.
PROGRAM_LOG=$SMOKE_TMP/program.log
platform=()
if [ "$mode" = native ]; then platform=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1); fi
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u QT_AUTO_SCREEN_SCALE_FACTOR \
    -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u GSETTINGS_BACKEND \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$SMOKE_LIB_DIR/lsan.supp" \
    XDG_SESSION_TYPE=wayland "${platform[@]}" "$program" >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!

# read_screen EXPECTED SECONDS: what AT-SPI reads in the window, once it is
# EXPECTED or the time is up.
read_screen() {
  local expected=$1 deadline=$((SECONDS + $2)) seen
  while :; do
    seen=$(/usr/bin/python3 -B "$here/wayland_helper.py" screen "${program##*/}" "$title" 5 2>&1) || true
    [ "$seen" != "$expected" ] || break
    _running "$PROGRAM_PID" || break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  printf '%s\n' "$seen"
}

intro_text='Beste cursist,\nU staat nu op het punt te beginnen aan een test om uw \ncomputervaardigheid te meten.\nAls u voldoende scoort, dan kunt u meteen naar de \nBasiscursus.\nIndien u onvoldoende scoort, dan raden wij u aan om eerst \nnaar de Voorbereidingscursus te gaan.\nDeze cursus bestaat uit vier lessen van anderhalf uur.\n\nDe test houdt uw fouten bij en hoe lang u er over doet.\n\nU kunt de test op elk moment afbreken door op het rode kruis \nrechtsboven te klikken.'
# Six empty lines, 27 spaces and the instruction, six empty lines.
check_1_text="\\n\\n\\n\\n\\n\\n$(printf '%27s' '')Druk nu op de Entertoets\\n\\n\\n\\n\\n\\n"
intro_screen="window=$title
window state=active
focus=push button: Klik hier om te starten
shown=text area: $intro_text
shown=push button: Klik hier om te starten"
check_1_screen="window=$title
window state=active
focus=text area: $check_1_text
shown=text area: $check_1_text"

if [ "$mode" = xwayland ]; then
  wait_window "$title" 20000
  # Newer mutter frames an X window in a window of its own frames client that
  # carries the same title: the program's window is the one inside it.
  if [ "$(probe wm-class "$WINDOW_ID" | sed -n 's/^class=//p')" = mutter-x11-frames ]; then
    frame_window=$WINDOW_ID
    WINDOW_ID=$(xwininfo -children -id "$frame_window" | sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\".*/\1/p" | head -n 1)
    [ -n "$WINDOW_ID" ] || smoke_fail "no window titled \"$title\" inside mutter's frame $frame_window"
  fi
  echo "ok: window $WINDOW_ID titled \"$title\" on Xwayland's $DISPLAY"
  expect_equal "screen" "$(probe screen-size)" "$screen_width $screen_height"
  # The compositor frames and places the window after it is mapped.
  deadline=$((SECONDS + 10))
  while :; do
    read -r frame_left frame_right frame_top frame_bottom <<<"$(frame_extents "$WINDOW_ID")" || true
    read -r x y width height <<<"$(window_geometry "$WINDOW_ID")"
    if [ -n "${frame_bottom:-}" ]; then
      outer_width=$((width + frame_left + frame_right)) outer_height=$((height + frame_top + frame_bottom))
      left=$(((screen_width - outer_width) / 2)) top=$(((screen_height - outer_height) / 2))
      [ "$((x - frame_left)),$((y - frame_top))" != "$left,$top" ] || break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  [ -n "${frame_bottom:-}" ] || smoke_fail "mutter set no _NET_FRAME_EXTENTS on window $WINDOW_ID"
  expect_equal "client area" "${width}x${height}" "620x579"
  expect_equal "outer position of the ${outer_width}x${outer_height} window (frame $frame_left $frame_right $frame_top $frame_bottom)" \
    "$((x - frame_left)),$((y - frame_top))" "$left,$top"
  # The title bar's buttons as mutter offers them: a close button only.
  actions=$(xprop -id "$WINDOW_ID" _NET_WM_ALLOWED_ACTIONS)
  offered=""
  for action in CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    if grep -qw "_NET_WM_ACTION_$action" <<<"$actions"; then offered+=" ${action,,}=yes"; else offered+=" ${action,,}=no"; fi
  done
  expect_equal "actions mutter offers on the window's frame" "${offered# }" \
    "close=yes minimize=no maximize_horz=no maximize_vert=no"
fi

expect_equal "intro screen read through AT-SPI" "$(read_screen "$intro_screen" 20)" "$intro_screen"

if [ "$mode" = xwayland ]; then
  # The window's own pixels (Xwayland keeps them; its root window has none).
  deadline=$((SECONDS + 10))
  while :; do
    /usr/bin/import -silent -window "$WINDOW_ID" "$SMOKE_TMP/xwayland-intro.png" 2>"$SMOKE_TMP/import.log" || true
    compared=$(same_screen "$SMOKE_TMP/xvfb-intro.png" "$SMOKE_TMP/xwayland-intro.png")
    [ "$compared" != same ] || break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  expect_equal "intro screen on Xwayland against Xvfb's" "$compared" same
  xdotool key Return
else
  # The window's surface got a buffer and was committed with it.
  # (libwayland writes an object as wl_surface@3, from 1.23 on as wl_surface#3.)
  surface=$(sed -n 's/.*-> xdg_wm_base[@#][0-9]*\.get_xdg_surface(new id xdg_surface[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' \
    "$PROGRAM_LOG" | head -n 1)
  painted=no
  if [ -n "$surface" ] &&
     sed -n "/-> $surface\.attach(wl_buffer[@#]/,\$p" "$PROGRAM_LOG" | grep -q -- "-> $surface\.commit()"; then
    painted=yes
  fi
  expect_equal "buffer attached to the window's surface (${surface:-none}) and committed" "$painted" yes
  echo 0xff0d >&"$keys"
  wait_keyboard "pressed 0xff0d"
fi
expect_equal "screen after Enter, read through AT-SPI" "$(read_screen "$check_1_screen" 10)" "$check_1_screen"
_running "$PROGRAM_PID" || { _reap_program; smoke_fail "the program ended with status $PROGRAM_STATUS
$(program_output)"; }
if [ "$CHECK_FAILURES" -ne 0 ] && [ "$mode" = xwayland ]; then program_output >&2; fi
if [ "$CHECK_FAILURES" -ne 0 ] && [ "$mode" = native ]; then
  echo "--- the program's last requests to the compositor:" >&2
  grep -- '->' "$PROGRAM_LOG" | tail -n 40 >&2 || true
fi
smoke_result
