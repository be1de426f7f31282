#!/usr/bin/env bash
# The real program under KDE Plasma's window manager, KWin, started ten times:
# each time the window, frame included, must come to rest centred on the
# screen. KWin frames a window late (after its first activation, now and
# then), which is where a window placed by a half-built frame lands in the
# screen's bottom-right corner or a title bar's height too high.
#
#   x11      kwin_x11 on a 1280x1024 Xvfb
#   wayland  kwin_wayland headless on a virtual 1280x1024 output with its
#            Xwayland, the program started as the Wayland session starts it:
#            it runs as an X client of Xwayland, its own choice there
#
# What is checked comes from the X server and the window manager alone: the
# screen's size, and the window KWin frames the program's window in (its
# place and size as xwininfo reads them), which must be the client area grown
# by the frame KWin states in _NET_FRAME_EXTENTS.
#
# usage: kwin_test.sh x11|wayland PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

usage() {
  echo "usage: $0 x11|wayland PROGRAM PROBE" >&2
  exit 2
}
[ $# -eq 3 ] || usage
mode=$1
case $mode in x11) kwin=kwin_x11 ;; wayland) kwin=kwin_wayland ;; *) usage ;; esac
for tool in "$kwin" dbus-run-session xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
if [ "$mode" = x11 ]; then
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed" >&2; exit 77; }
else
  command -v Xwayland >/dev/null || { echo "SKIP: Xwayland is not installed" >&2; exit 77; }
fi

# KWin registers itself on the session bus: a bus of this test's own, that
# starts no services on demand. KDE's shortcut service, started for KWin,
# would outlive the bus.
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  bus_config=$(mktemp "${TMPDIR:-/tmp}/kwin-test-bus.XXXXXX")
  cat >"$bus_config" <<'CONFIG'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=$bus_config exec dbus-run-session --config-file="$bus_config" -- bash "$0" "$@"
fi
# The bus has read its settings.
if [ -f "$VAARDIGHEIDSTEST_OWN_SESSION_BUS" ]; then rm -f "$VAARDIGHEIDSTEST_OWN_SESSION_BUS"; fi
program=$2
[ -x "$program" ] || smoke_fail "program $program is not an executable"
smoke_init "$3"
title="Vaardigheidstest"
screen_width=1280 screen_height=1024
starts=10

KWIN_PID=""
kwin_cleanup() {
  local status=$?
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  _stop_child "$KWIN_PID"
  if [ "$status" -ne 0 ] && [ -s "$SMOKE_TMP/kwin.log" ]; then
    echo "--- KWin's output (last lines):" >&2
    tail -n 40 "$SMOKE_TMP/kwin.log" >&2
    echo "---" >&2
  fi
  set +e
  (exit "$status")
  smoke_cleanup
}
trap kwin_cleanup EXIT

# KWin's settings, caches and sockets in this test's folders: its defaults,
# not this machine's user's.
for folder in runtime config cache data; do mkdir -m 700 "$SMOKE_TMP/$folder"; done
export XDG_RUNTIME_DIR=$SMOKE_TMP/runtime XDG_CONFIG_HOME=$SMOKE_TMP/config
export XDG_CACHE_HOME=$SMOKE_TMP/cache XDG_DATA_HOME=$SMOKE_TMP/data
unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP KDE_FULL_SESSION

if [ "$mode" = x11 ]; then
  start_xvfb "${screen_width}x${screen_height}"
  kwin_x11 >"$SMOKE_TMP/kwin.log" 2>&1 &
  KWIN_PID=$!
  deadline=$((SECONDS + 30))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    _running "$KWIN_PID" || smoke_fail "kwin_x11 ended before it managed $DISPLAY"
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "kwin_x11 did not manage $DISPLAY within 30 s"
    sleep 0.1
  done
  echo "ok: kwin_x11 manages $DISPLAY"
else
  # Debian installs kwin_wayland with a file capability (CAP_SYS_RESOURCE);
  # where that capability is outside this process's bounding set, as in a
  # container, the kernel refuses to run the file, and a copy without the
  # capability runs.
  if ! kwin_wayland --version >/dev/null 2>&1; then
    cp "$(command -v kwin_wayland)" "$SMOKE_TMP/kwin_wayland"
    kwin="$SMOKE_TMP/kwin_wayland"
    "$kwin" --version >/dev/null 2>&1 || smoke_fail "kwin_wayland does not run here: $("$kwin" --version 2>&1 | tail -n 1)"
    echo "note: kwin_wayland refused to run with its file capability; running a copy without it"
  fi
  # KWin runs a program in the session with WAYLAND_DISPLAY and DISPLAY (its
  # Xwayland) set, with no arguments: one that writes its environment down for
  # this script and stays until this script ends.
  session_env=$SMOKE_TMP/session.env
  printf '#!/bin/sh\nenv >"%s.tmp" && mv "%s.tmp" "%s" && exec tail --pid=%s -f /dev/null\n' \
    "$session_env" "$session_env" "$session_env" "$$" >"$SMOKE_TMP/session.sh"
  chmod +x "$SMOKE_TMP/session.sh"
  "$kwin" --virtual --xwayland --no-lockscreen --width "$screen_width" --height "$screen_height" \
    --socket wayland-kwin-test "$SMOKE_TMP/session.sh" >"$SMOKE_TMP/kwin.log" 2>&1 &
  KWIN_PID=$!
  deadline=$((SECONDS + 30))
  until [ -s "$session_env" ]; do
    _running "$KWIN_PID" || smoke_fail "kwin_wayland ended before it ran the session's command"
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "kwin_wayland did not run the session's command within 30 s"
    sleep 0.1
  done
  DISPLAY=$(sed -n 's/^DISPLAY=//p' "$session_env")
  [ -n "$DISPLAY" ] || smoke_fail "kwin_wayland set no DISPLAY (no Xwayland)"
  export DISPLAY
  xauthority=$(sed -n 's/^XAUTHORITY=//p' "$session_env")
  if [ -n "$xauthority" ]; then export XAUTHORITY=$xauthority; fi
  WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$session_env")
  [ -n "$WAYLAND_DISPLAY" ] || smoke_fail "kwin_wayland set no WAYLAND_DISPLAY"
  echo "ok: kwin_wayland running: WAYLAND_DISPLAY=$WAYLAND_DISPLAY, Xwayland on DISPLAY=$DISPLAY"
fi

# The program as the desktop session starts it: in the Wayland session with
# both displays set, where it chooses Xwayland itself; no scaling or font
# settings of the caller's.
start_session_program() {
  if [ "$mode" = x11 ]; then
    start_program "$program"
    return
  fi
  PROGRAM_LOG=$SMOKE_TMP/program.log
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
      LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$SMOKE_LIB_DIR/lsan.supp" \
      XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$program" >"$PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}
expect_equal "screen" "$(probe screen-size)" "$screen_width $screen_height"
# Whether KWin offers to state a window's frame before it is mapped (5.27
# does not: it frames the window first and states the frame after), and the
# places each frame takes, for the log: KWin maps its frames at 0,0 first.
if xprop -root _NET_SUPPORTED | grep -qw _NET_REQUEST_FRAME_EXTENTS; then asked=yes; else asked=no; fi
echo "note: KWin offers _NET_REQUEST_FRAME_EXTENTS: $asked"
watch_root

# "x,y widthxheight" of a window on the screen.
placement() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
                           /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x "," y " " w "x" h}'
}

# "x,y" where an outer window of SIZE is centred on the screen, at the top or
# left edge where it is larger.
centred_corner() {
  local width=${1%x*} height=${1#*x} left top
  left=$(((screen_width - width) / 2)) top=$(((screen_height - height) / 2))
  echo "$((left < 0 ? 0 : left)),$((top < 0 ? 0 : top))"
}

centred=0
for start in $(seq "$starts"); do
  start_session_program
  wait_window "$title" 20000
  # The window manager frames and places the window after it is mapped, and
  # the program may place it again: at rest is where the frame stays for a
  # whole second (ten readings in a row), and the test waits at most 15 s.
  deadline=$((SECONDS + 15)) last="" same=0
  while :; do
    frame=$(frame_window "$WINDOW_ID") || smoke_fail "window $WINDOW_ID is gone from the window tree"
    now=$(placement "$frame")
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0 last=$now; fi
    [ "$frame" = "$WINDOW_ID" ] || [ "$same" -lt 10 ] || break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  [ "$frame" != "$WINDOW_ID" ] || smoke_fail "start $start: KWin put no frame round window $WINDOW_ID"
  read -r frame_left frame_right frame_top frame_bottom <<<"$(frame_extents "$WINDOW_ID")" || true
  [ -n "${frame_bottom:-}" ] || smoke_fail "start $start: KWin set no _NET_FRAME_EXTENTS on window $WINDOW_ID"
  read -r x y width height <<<"$(window_geometry "$WINDOW_ID")"
  stated="$((x - frame_left)),$((y - frame_top)) $((width + frame_left + frame_right))x$((height + frame_top + frame_bottom))"
  # KWin 6 on Wayland draws the title bar of an Xwayland window itself, outside
  # X: the window's X parent is a wrapper of the client's own size, and the
  # frame is only what KWin states in _NET_FRAME_EXTENTS.
  if [ "$now" = "$x,$y ${width}x${height}" ] && [ "$mode" = wayland ]; then
    echo "note: start $start: KWin draws the frame outside X; its outer rectangle from the frame it states"
    now=$stated
  fi
  outer_corner=${now% *} outer_size=${now#* }
  expect_equal "start $start: client area" "${width}x${height}" "620x579"
  # A Plasma title bar: a frame without one says nothing of the centring.
  [ "$frame_top" -gt 0 ] || check_failed "start $start: KWin framed the window without a title bar (its Breeze decoration, kwin-style-breeze, missing?)"
  expect_equal "start $start: frame window = client area and the stated frame ($frame_left $frame_right $frame_top $frame_bottom)" \
    "$now" "$stated"
  echo "note: start $start: places of the frame from its mapping on: $(frame_places "$frame" | paste -sd ' ')"
  if [ "$outer_corner" = "$(centred_corner "$outer_size")" ]; then centred=$((centred + 1)); fi
  expect_equal "start $start: outer position of the $outer_size window" "$outer_corner" "$(centred_corner "$outer_size")"
  close_window_and_expect_status "$WINDOW_ID" 0 10
done
echo "centred in $centred of $starts starts under $mode KWin"
smoke_result
