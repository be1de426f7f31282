# shellcheck shell=bash
# Functions for tests that run the real program on its own Xvfb server, with
# no window manager. Source this file from a bash script running under
# `set -euo pipefail`, then:
#
#   smoke_init PROBE             work dir, cleanup on exit (kills what was started)
#   start_xvfb [WIDTHxHEIGHT [DEPTH]]  a new server on a free display of the
#                                tests' range (VAARDIGHEIDSTEST_DISPLAYS,
#                                ../support/test_xvfb.sh), 24-bit colour
#                                unless DEPTH; sets DISPLAY
#   start_program PROGRAM [ARG]  the program on that display; sets PROGRAM_PID
#   wait_window TITLE [MS]       sets WINDOW_ID to the program's mapped window
#   save_screenshot ID FILE [BEFORE]
#                                the window's pixels, once it has painted (and
#                                differs clearly from the picture BEFORE)
#   close_window_and_expect_status ID STATUS [SECONDS]
#                                closes it as a window manager's close button
#                                does and checks that the program ends with STATUS
#   expect_equal WHAT ACTUAL EXPECTED, check_failed WHAT
#                                record a failed check (CHECK_FAILURES);
#                                smoke_result reports them and ends the
#                                script (../support/checks.sh)
#   differing A B / same_screen A B  pixels two pictures differ by / "same"
#                                where at most a blinking text cursor differs
#   start_accessibility_bus RUNTIME_DIR  the accessibility bus on the session bus,
#                                a screen reader switched on; sets LAUNCHER_PID
#   watch_root                   from now on, records where each top-level is
#                                placed; frame_places FRAME then prints the
#                                places (x,y) FRAME took once it was mapped
#   frame_window ID              the top-level a window manager framed ID in
#
# Every function reports what went wrong on stderr and ends the script when it
# cannot go on.

SMOKE_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$SMOKE_LIB_DIR/../support/checks.sh"
# shellcheck source=../support/test_xvfb.sh
source "$SMOKE_LIB_DIR/../support/test_xvfb.sh"
# shellcheck source=../support/running.sh
source "$SMOKE_LIB_DIR/../support/running.sh"
SMOKE_PROBE=""
SMOKE_TMP=""
PROGRAM_PID=""
WM_PID=""
PROGRAM_LOG=""
WINDOW_ID=""
LAUNCHER_PID=""
BUS_PID=""
ROOT_WATCH_PID=""
ROOT_EVENTS=""

smoke_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

smoke_init() {
  SMOKE_PROBE=$1
  [ -x "$SMOKE_PROBE" ] || smoke_fail "window probe $SMOKE_PROBE is not an executable"
  SMOKE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/smoke.XXXXXX")
  trap smoke_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

probe() {
  "$SMOKE_PROBE" "$@"
}

# Stops a process this script started: politely first, then for good.
_stop_child() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  local _
  for _ in $(seq 20); do
    _running "$pid" || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

smoke_cleanup() {
  local status=$?
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  # A test that fails before it stops its buses leaves them to this.
  _stop_child "$LAUNCHER_PID"
  LAUNCHER_PID=""
  _stop_child "$BUS_PID"
  BUS_PID=""
  _stop_child "$ROOT_WATCH_PID"
  ROOT_WATCH_PID=""
  _stop_child "$WM_PID"
  WM_PID=""
  _stop_child "$XVFB_PID"
  XVFB_PID=""
  [ -n "$SMOKE_TMP" ] && rm -rf "$SMOKE_TMP"
  exit "$status"
}

# Starts Xvfb on a free display of the tests' range (../support/test_xvfb.sh).
# shellcheck disable=SC2120  # most tests take the default size
start_xvfb() {
  local size=${1:-1280x1024} depth=${2:-24}
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed" >&2; exit 77; }
  # -noreset: what a test puts on the server (X resources, a keyboard layout)
  # stays when the last client disconnects.
  if launch_xvfb "$SMOKE_TMP" -screen 0 "${size}x${depth}" -nolisten tcp -noreset && _wait_xvfb_ready "$XVFB_DISPLAY"; then
    export DISPLAY=$XVFB_DISPLAY
    unset WAYLAND_DISPLAY
    return 0
  fi
  smoke_fail "could not start Xvfb; its log:
$(cat "$SMOKE_TMP/xvfb.log" 2>/dev/null)"
}

_wait_xvfb_ready() {
  local display=$1 _
  for _ in $(seq 100); do
    _running "$XVFB_PID" || return 1
    DISPLAY=$display probe screen-size >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Starts the program on the Xvfb display through Qt's xcb platform, with no
# scaling or font settings from the caller's environment. A sanitizer build
# reports leaks at exit, except the one Qt's D-Bus thread leaves (lsan.supp).
# A real window manager (openbox) on the display: frames, focus, activation.
start_window_manager() {
  command -v openbox >/dev/null || { echo "SKIP: openbox is not installed" >&2; exit 77; }
  local attempt _
  # On a loaded machine openbox now and then fails to connect at its first try.
  for attempt in 1 2 3; do
    openbox --sm-disable >"$SMOKE_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      _running "$WM_PID" || break
      sleep 0.05
    done
    _stop_child "$WM_PID"
    WM_PID=""
    echo "note: openbox did not start (try $attempt): $(cat "$SMOKE_TMP/openbox.log")" >&2
    sleep 0.5
  done
  smoke_fail "openbox did not start on $DISPLAY; the server answers: $(probe screen-size 2>&1)"
}

watch_root() {
  ROOT_EVENTS=$SMOKE_TMP/root-events
  probe watch-root 3600 >"$ROOT_EVENTS" 2>&1 &
  ROOT_WATCH_PID=$!
  local _
  for _ in $(seq 100); do
    [ "$(head -n 1 "$ROOT_EVENTS")" != ready ] || return 0
    _running "$ROOT_WATCH_PID" || break
    sleep 0.1
  done
  smoke_fail "xwindow_probe could not watch the root window: $(cat "$ROOT_EVENTS")"
}

# Where FRAME stood when it was mapped, then each place it was moved to.
frame_places() {
  awk -v id="$1" '$2 != id { next }
                  $1 == "map" { mapped = 1; print place; next }
                  { place = $3 "," $4; if (mapped) print place }' "$ROOT_EVENTS" | uniq
}

frame_window() {
  local window=$1 tree parent root
  while :; do
    tree=$(xwininfo -children -id "$window") || return 1
    parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    [ -n "$parent" ] || return 1
    if [ "$parent" = "$root" ]; then
      echo "$window"
      return 0
    fi
    window=$parent
  done
}

# left right top bottom of the frame the window manager put round a window.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'
}

start_program() {
  [ -n "$XVFB_PID" ] || smoke_fail "start_program before start_xvfb"
  [ -x "$1" ] || smoke_fail "program $1 is not an executable"
  PROGRAM_LOG="$SMOKE_TMP/program.log"
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$SMOKE_LIB_DIR/lsan.supp" \
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
      QT_QPA_PLATFORM=xcb "$@" >"$PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}

program_output() {
  if [ -s "$PROGRAM_LOG" ]; then
    echo "--- program output:"
    cat "$PROGRAM_LOG"
    echo "---"
  fi
}

# Collects the ended program's exit status into PROGRAM_STATUS.
_reap_program() {
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  PROGRAM_PID=""
}

wait_window() {
  local title=$1 timeout_ms=${2:-15000}
  local deadline=$((SECONDS + (timeout_ms + 999) / 1000))
  while :; do
    # shellcheck disable=SC2034  # WINDOW_ID is the caller's
    if WINDOW_ID=$(probe wait-window "$title" 250 2>/dev/null); then
      return 0
    fi
    if ! _running "$PROGRAM_PID"; then
      _reap_program
      smoke_fail "the program ended with status $PROGRAM_STATUS before showing a window titled \"$title\"
$(program_output)"
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
  done
  smoke_fail "no mapped window titled \"$title\" within ${timeout_ms} ms; mapped windows (id, title):
$(probe list)
$(program_output)"
}

# Prints the window's client area as "x y width height" in screen coordinates.
window_geometry() {
  probe geometry "$1" || smoke_fail "cannot read the geometry of window $1"
}

_grab() {
  local geometry=$1 file=$2 x y w h
  read -r x y w h <<<"$geometry"
  /usr/bin/import -silent -display "$DISPLAY" -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
}

# How many pixels must differ for a picture to show another screen: more than
# a blinking cursor or a focus frame changes.
SCREEN_CHANGE_PIXELS=1000

# Saves the window's picture once it shows more than one colour and, given a
# picture BEFORE, once it differs from that one by more than
# SCREEN_CHANGE_PIXELS: the screen the keys led to. After 20 s the last grab is
# saved all the same, so the picture shows what went wrong.
save_screenshot() {
  local window=$1 file=$2 before=${3:-} geometry grab="$SMOKE_TMP/grab.png" deadline=$((SECONDS + 20)) changed
  geometry=$(window_geometry "$window")
  while :; do
    _grab "$geometry" "$grab" || smoke_fail "ImageMagick import could not grab the screen"
    if [ "$(/usr/bin/convert "$grab" -format %k info:)" -gt 1 ]; then
      [ -n "$before" ] || break
      changed=$(/usr/bin/compare -metric AE "$before" "$grab" null: 2>&1 || true)
      [ "${changed%%.*}" -le "$SCREEN_CHANGE_PIXELS" ] 2>/dev/null || break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  mv -f "$grab" "$file.tmp$$" && mv -f "$file.tmp$$" "$file"
  [ "$(/usr/bin/convert "$file" -format %k info:)" -gt 1 ] || smoke_fail "the window was never painted: $file is one plain colour"
}

# How many pixels two pictures differ by.
differing() {
  /usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true
}

# "same" where two pictures differ at most by a blinking text cursor (one line
# of 25 pixels or so); any other screen differs by thousands.
same_screen() {
  local count
  count=$(differing "$1" "$2")
  if [ "${count%%.*}" -le 40 ] 2>/dev/null; then echo same; else echo "$count pixels differ"; fi
}

# One step of xdotool commands, separated by ";" ("key shift+Tab;key Return").
# The program takes the keys in the order the server delivers them, so no
# pause is needed between them; a picture afterwards waits for the screen.
press() {
  local step action
  IFS=';' read -ra step <<<"$1"
  for action in "${step[@]}"; do
    # shellcheck disable=SC2086  # "key Return" is a command and its argument
    xdotool $action
  done
}

smoke_result() {
  checks_result
}

close_window_and_expect_status() {
  local window=$1 expected=$2 timeout_s=${3:-5}
  _running "$PROGRAM_PID" || { _reap_program; smoke_fail "the program ended (status $PROGRAM_STATUS) before its window was closed
$(program_output)"; }
  probe close "$window" || smoke_fail "could not send WM_DELETE_WINDOW to window $window"
  local _
  for _ in $(seq $((timeout_s * 10))); do
    _running "$PROGRAM_PID" || break
    sleep 0.1
  done
  if _running "$PROGRAM_PID"; then
    smoke_fail "the program still runs ${timeout_s} s after its window was closed; mapped windows (id, title):
$(probe list)
$(program_output)"
  fi
  _reap_program
  [ "$PROGRAM_STATUS" -eq "$expected" ] || smoke_fail "the program ended with status $PROGRAM_STATUS after its window was closed, expected $expected
$(program_output)"
  echo "ok: closing the window ended the program with status $PROGRAM_STATUS"
}

# The class name a taskbar shows for a program file: the name without
# anything from its first full stop on, first letter kept, the rest in lower case.
expected_class_name() {
  local name=${1##*/}
  name=${name%%.*}
  local rest=${name:1}
  echo "${name:0:1}${rest,,}"
}

# Starts a session bus of the test's own, listening at the socket SOCKET, and
# points DBUS_SESSION_BUS_ADDRESS at it. BUS_PID is its daemon: the caller
# stops it (_stop_child), or smoke_cleanup does.
start_private_session_bus() {
  local socket=$1 _
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" >"$SMOKE_TMP/bus.log" 2>&1 &
  # shellcheck disable=SC2034  # the caller stops it
  BUS_PID=$!
  for _ in $(seq 100); do
    [ -S "$socket" ] && break
    sleep 0.1
  done
  [ -S "$socket" ] || smoke_fail "no session bus at $socket: $(cat "$SMOKE_TMP/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$socket"
}

# Starts the accessibility bus on the session bus, as a desktop starts it, and
# switches it on as a screen reader does. What the session bus starts on
# demand gets RUNTIME_DIR too, not the shared fallback folder in $HOME that
# tests running side by side would fight over.
start_accessibility_bus() {
  local runtime=$1 launcher=/usr/libexec/at-spi-bus-launcher _
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.UpdateActivationEnvironment "dict:string:string:XDG_RUNTIME_DIR,$runtime" >/dev/null
  "$launcher" --launch-immediately >"$SMOKE_TMP/at-spi.log" 2>&1 &
  # On a failure it ends with the session bus, when dbus-run-session does.
  # shellcheck disable=SC2034  # the caller stops it
  LAUNCHER_PID=$!
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
      echo "ok: accessibility bus running, screen reader switched on"
      return 0
    fi
    sleep 0.1
  done
  smoke_fail "the accessibility bus did not start: $(cat "$SMOKE_TMP/at-spi.log")"
}
