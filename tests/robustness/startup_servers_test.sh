#!/usr/bin/env bash
# Starts that a plain Qt window makes, the program makes too, on servers this
# test starts:
#
#   terminating-x-server  an Xvfb started with -terminate (as a kiosk session
#              or xinit starts it), the program its first client: the server
#              ends when its last client leaves, so no connection the program
#              opens and closes on its own may be the last; the window appears.
#   resetting-x-server  an Xvfb that resets when its last client leaves (no
#              -noreset), the program its only client while it starts, 50
#              starts: the window appears every time, and the server does not
#              reset while the program starts (a reset runs xkbcomp, which the
#              server is traced for).
#   wayland-runtime-open, wayland-runtime-foreign
#              a Wayland session without XWayland (mutter headless, no X11),
#              its runtime folder open to others or another user's (as after
#              sudo -E), WAYLAND_DISPLAY relative to it, no platform asked
#              for: the window appears (a buffer attached to its surface and
#              committed).
#   wayland-default-name  the same session with its own runtime folder, no
#              WAYLAND_DISPLAY, Wayland asked for: the socket's default name.
#   wayland-full-path  WAYLAND_DISPLAY the socket's full path, the runtime
#              folder another, empty one, Wayland asked for.
#
# usage: startup_servers_test.sh CASE PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

usage() {
  echo "usage: $0 terminating-x-server|resetting-x-server|wayland-runtime-open|wayland-runtime-foreign|wayland-default-name|wayland-full-path PROGRAM PROBE" >&2
  exit 2
}
[ $# -eq 3 ] || usage
case_name=$1 program=$2
case $case_name in
  terminating-x-server | resetting-x-server)
    for tool in Xvfb strace; do
      command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
    done
    strace -qq -o /dev/null true 2>/dev/null || { echo "SKIP: strace may not trace here" >&2; exit 77; } ;;
  wayland-*)
    for tool in mutter dbus-run-session /usr/bin/python3; do
      command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
    done
    qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || qmake6 -query QT_INSTALL_PLUGINS 2>/dev/null || true)
    compgen -G "$qt_plugins/platforms/libqwayland*.so" >/dev/null ||
      { echo "SKIP: qt6-wayland (Qt's Wayland platform plugin) is not installed" >&2; exit 77; }
    if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
      VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
    fi ;;
  *) usage ;;
esac
[ -x "$program" ] || smoke_fail "program $program is not an executable"
smoke_init "$3"

MUTTER_PID=""
SESSION_COMMAND_PID=""
servers_cleanup() {
  local status=$?
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  _stop_child "$SESSION_COMMAND_PID"
  _stop_child "$MUTTER_PID"
  set +e
  (exit "$status")
  smoke_cleanup
}
trap servers_cleanup EXIT

# Starts Xvfb with the options given, and no client of the test's on it: the
# server says its display number once it takes connections. Its clients'
# connections are logged (-audit), the programs it runs traced.
start_bare_xvfb() {
  # -D: the server is this test's own child, strace its detached grandchild.
  XVFB_LAUNCHER=(strace -D -f -qq -e trace=execve -o "$SMOKE_TMP/xvfb.trace")
  launch_xvfb "$SMOKE_TMP" -screen 0 1280x1024x24 -nolisten tcp -audit 4 "$@" ||
    smoke_fail "could not start Xvfb $*; its log:
$(cat "$SMOKE_TMP/xvfb.log")"
  XVFB_LAUNCHER=()
  DISPLAY=$XVFB_DISPLAY
  export DISPLAY
  unset WAYLAND_DISPLAY
}

# How often the server has built its keyboard (at start and at each reset).
keymaps_built() {
  grep -c 'execve("[^"]*/xkbcomp"' "$SMOKE_TMP/xvfb.trace" || true
}

# Until the server has logged COUNT connections of the process PID.
wait_connections() {
  local pid=$1 count=$2 deadline=$((SECONDS + 20))
  until [ "$(grep -c "connected from local host.* pid=$pid )" "$SMOKE_TMP/xvfb.log" || true)" -ge "$count" ]; do
    _running "$pid" || { _reap_program; smoke_fail "the program ended with status $PROGRAM_STATUS before it had connected
$(program_output)"; }
    _running "$XVFB_PID" || smoke_fail "Xvfb ended while the program connected; its log:
$(cat "$SMOKE_TMP/xvfb.log")"
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "the program did not connect $count times within 20 s"
    sleep 0.05
  done
}

# Until the server has built its keyboard more than COUNT times.
wait_keymaps_beyond() {
  local count=$1 deadline=$((SECONDS + 20))
  until [ "$(keymaps_built)" -gt "$count" ]; do
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "Xvfb did not build its keyboard within 20 s"
    sleep 0.05
  done
}

# The program as a desktop starts it; its own X connection and Qt's.
start_x_program() {
  start_program "$program"
}

# The runtime folder a Wayland session gets, and the session: mutter with no
# X11, on a virtual monitor, running one command that writes its environment
# down for this test and stays until the test ends.
start_wayland_session() {
  runtime=$SMOKE_TMP/runtime
  mkdir -m 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
  unset DISPLAY WAYLAND_DISPLAY
  local session_env=$SMOKE_TMP/session.env deadline=$((SECONDS + 30))
  # shellcheck disable=SC2016  # expanded by the command's own shell
  GSETTINGS_BACKEND=memory mutter --wayland --no-x11 --headless --virtual-monitor 1280x1024 -- \
    /bin/sh -c 'echo "$$" >"$1.pid" && env >"$1.tmp" && mv "$1.tmp" "$1" && exec tail --pid="$2" -f /dev/null' \
    sh "$session_env" "$$" >"$SMOKE_TMP/mutter.log" 2>&1 &
  MUTTER_PID=$!
  until [ -s "$session_env" ]; do
    _running "$MUTTER_PID" || smoke_fail "mutter ended before it ran the session's command:
$(cat "$SMOKE_TMP/mutter.log")"
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "mutter did not run the session's command within 30 s"
    sleep 0.1
  done
  SESSION_COMMAND_PID=$(cat "$session_env.pid")
  wayland_display=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$session_env")
  [ -n "$wayland_display" ] || smoke_fail "mutter set no WAYLAND_DISPLAY"
  [ -S "$runtime/$wayland_display" ] || smoke_fail "no socket $wayland_display in the session's runtime folder"
  echo "ok: mutter running without X11: WAYLAND_DISPLAY=$wayland_display"
}

# Starts the program in the Wayland session with the settings given (NAME=VALUE
# for env), what it says to the compositor logged.
start_wayland_program() {
  PROGRAM_LOG=$SMOKE_TMP/program.log
  env -u QT_QPA_PLATFORM -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$SMOKE_LIB_DIR/lsan.supp" \
      TMPDIR="$SMOKE_TMP/tmp" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1 "$@" "$program" >"$PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}

# Until the program has attached a buffer to its window's surface and
# committed it (libwayland writes an object as wl_surface@3, from 1.23 on as
# wl_surface#3).
wait_wayland_window() {
  local deadline=$((SECONDS + 30)) surface
  while :; do
    surface=$(sed -n 's/.*-> xdg_wm_base[@#][0-9]*\.get_xdg_surface(new id xdg_surface[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' \
      "$PROGRAM_LOG" | head -n 1)
    if [ -n "$surface" ] &&
       sed -n "/-> $surface\.attach(wl_buffer[@#]/,\$p" "$PROGRAM_LOG" | grep -q -- "-> $surface\.commit()"; then
      echo "ok: the window's surface $surface got a buffer and was committed"
      return 0
    fi
    if ! _running "$PROGRAM_PID"; then
      _reap_program
      smoke_fail "the program ended with status $PROGRAM_STATUS before its window appeared:
$(grep -v -e '->' -e '^\[' "$PROGRAM_LOG" | tail -n 20)"
    fi
    [ "$SECONDS" -lt "$deadline" ] || smoke_fail "no window surface with a buffer committed within 30 s:
$(grep -v -e '->' -e '^\[' "$PROGRAM_LOG" | tail -n 20)"
    sleep 0.2
  done
}

# Ends the program as a logout does, and checks that nothing is left in its
# temporary folder.
end_wayland_program() {
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  expect_equal "left in the temporary folder" "$(cd "$SMOKE_TMP/tmp" && find . -mindepth 1)" ""
}

case $case_name in
  terminating-x-server)
    start_bare_xvfb -terminate
    start_x_program
    # The program's own connection and Qt's, before this test connects.
    wait_connections "$PROGRAM_PID" 2
    wait_window "Vaardigheidstest" 30000
    expect_equal "Xvfb still running once the window is there" "$(_running "$XVFB_PID" && echo yes || echo no)" yes
    close_window_and_expect_status "$WINDOW_ID" 0 15 ;;
  resetting-x-server)
    start_bare_xvfb
    wait_keymaps_beyond 0
    for start in $(seq 50); do
      before=$(keymaps_built)
      start_x_program
      # The program's own connection and Qt's, before this test connects.
      wait_connections "$PROGRAM_PID" 2
      resets=$(($(keymaps_built) - before))
      [ "$resets" -eq 0 ] || check_failed "start $start: the server reset $resets time(s) while the program started"
      wait_window "Vaardigheidstest" 30000
      close_window_and_expect_status "$WINDOW_ID" 0 15 >/dev/null
      # The reset after the last client has left, before the next start.
      wait_keymaps_beyond "$before"
      [ "$CHECK_FAILURES" -eq 0 ] || break
    done
    [ "$CHECK_FAILURES" -ne 0 ] || echo "ok: $start starts on a resetting server, each showing the window" ;;
  wayland-runtime-open | wayland-runtime-foreign)
    start_wayland_session
    mkdir -m 1777 "$SMOKE_TMP/tmp"
    if [ "$case_name" = wayland-runtime-open ]; then
      chmod 755 "$runtime"
    else
      chown nobody "$runtime" 2>/dev/null || { echo "SKIP: chown to nobody is not allowed here" >&2; exit 77; }
    fi
    start_wayland_program WAYLAND_DISPLAY="$wayland_display"
    wait_wayland_window
    end_wayland_program ;;
  wayland-default-name)
    start_wayland_session
    [ "$wayland_display" = wayland-0 ] || { echo "SKIP: mutter named its socket $wayland_display" >&2; exit 77; }
    mkdir -m 1777 "$SMOKE_TMP/tmp"
    start_wayland_program QT_QPA_PLATFORM=wayland
    wait_wayland_window
    end_wayland_program ;;
  wayland-full-path)
    start_wayland_session
    mkdir -m 1777 "$SMOKE_TMP/tmp"
    mkdir -m 700 "$SMOKE_TMP/other-runtime"
    start_wayland_program WAYLAND_DISPLAY="$runtime/$wayland_display" XDG_RUNTIME_DIR="$SMOKE_TMP/other-runtime" \
      QT_QPA_PLATFORM=wayland
    wait_wayland_window
    end_wayland_program ;;
esac
smoke_result
