#!/usr/bin/env bash
# A start-up that cannot succeed says so in one line, naming what was tried,
# and ends with status 1, without Qt's abort (no core dump) and without
# hanging; each manual page gives that status for it. A start that fails or is
# ended by a signal leaves nothing in the temporary folder (TMPDIR, an empty
# one of the test's own, with no runtime folder from the session, so the
# program makes one of its own while Qt starts). Output nobody reads kills
# nothing.
#
# usage: startup_failures_test.sh CASE PROGRAM PROBE
#   display-unset, display-empty, display-unreachable, display-garbage
#              no X display to show the window on
#   platform-bogus  a platform Qt has no plugin for: the line names it
#   tmpdir-missing  the same with TMPDIR naming a missing folder: neither the
#              program nor Qt leaves a folder in /tmp or at the root (a /tmp
#              of the test's own, in a mount namespace: needs root)
#   wayland-none  Wayland asked for, and neither a Wayland nor an X display set
#   wayland-no-socket  Wayland asked for, a runtime folder without its socket
#   wayland-absent-path  Wayland asked for, WAYLAND_DISPLAY a missing full path
#   wayland-with-x  Wayland asked for, no Wayland socket, a working X display:
#              the line names the Wayland display, not the X display
#   wayland-session  a Wayland session (no platform asked for) with neither
#              its Wayland socket nor its X display there: the line names both
#   sigterm, sigint, sighup  the signal while Qt waits for a Wayland display
#              that never answers: the program ends by it, leaving nothing
#   memory     too little address space for Qt (ulimit -v)
#   memory-levels  every address-space limit in the last 16 MB below the
#              lowest the window works with, that level found by bisection:
#              each ends with the window working or with one line about
#              memory and status 1, never with a signal
#   memory-standstill  an X server that takes the connection and never
#              answers, with the address space all but used up: the start
#              stands still, and ends with the line about memory
#   colours-256  a screen of 256 colours, which Qt cannot draw the window on:
#              one line saying so and status 1
#   colours-65536  a screen of 16-bit colour: the window works there
#   processes  too few processes left for a second thread (ulimit -u, as an
#              unprivileged user id nothing else uses: the limit does not bind
#              root, and counts every process of its user)
#   broken-pipe  standard output and error go to a pipe whose reader has gone,
#              and Qt writes to them at start-up: the window must still come,
#              and closing it end the program with status 0
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 CASE PROGRAM PROBE" >&2; exit 2; }
case_name=$1 program=$2
smoke_init "$3"
pages=$here/../../packaging
# The temporary folder the program is given: empty, and anyone's to write in
# (the processes case runs the program as another user).
temporary=$SMOKE_TMP/tmp
mkdir -m 1777 "$temporary"

# Runs the program with the settings given (a shell snippet run before it),
# at most 20 s; sets STATUS and ERRORS (what it wrote to standard error).
run_failing() {
  local setup=$1
  shift
  (export TMPDIR=$temporary; unset XDG_RUNTIME_DIR; eval "$setup"; exec "$@" "$program") \
    >"$SMOKE_TMP/out" 2>"$SMOKE_TMP/errors" &
  local pid=$! _
  for _ in $(seq 200); do
    _running "$pid" || break
    sleep 0.1
  done
  if _running "$pid"; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    smoke_fail "the program still ran after 20 s: $(cat "$SMOKE_TMP/errors")"
  fi
  STATUS=0
  wait "$pid" || STATUS=$?
  ERRORS=$(cat "$SMOKE_TMP/errors")
}

# A user id no account has and no process runs as, for a process limit that
# counts only the program's own processes: every process of a user counts
# against it, and another job running as, say, nobody would leave it none.
# Picked at random above the ids Debian gives out (65536 on) and within those
# this user namespace maps.
unused_user_id() {
  local count top uid _
  count=$(awk '$1 == 0 { print $3 }' /proc/self/uid_map)
  top=$((${count:-0} - 1))
  [ "$top" -gt 65536 ] || return 1
  [ "$top" -lt 2147483647 ] || top=2147483647
  for _ in $(seq 50); do
    uid=$((65536 + (RANDOM * 32768 + RANDOM) % (top - 65536)))
    getent passwd "$uid" >/dev/null && continue
    # The real, effective, saved and file-system ids of every process.
    awk -v uid="$uid" '/^Uid:/ { for (i = 2; i <= 5; i++) if ($i == uid) found = 1 } END { exit !found }' \
      /proc/[0-9]*/status 2>/dev/null && continue
    echo "$uid"
    return 0
  done
  return 1
}

# A Wayland display that takes connections and never answers: Qt waits for it
# while it starts. Sets SILENT_WAYLAND (its socket).
SILENT_PID=""
SILENT_WAYLAND=$SMOKE_TMP/silent-wayland
start_silent_wayland() {
  /usr/bin/python3 -c '
import os, socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
while os.getppid() == int(sys.argv[2]):
    time.sleep(0.2)
' "$SILENT_WAYLAND" $$ &
  SILENT_PID=$!
  local _
  for _ in $(seq 100); do
    [ -S "$SILENT_WAYLAND" ] && return 0
    sleep 0.1
  done
  smoke_fail "the silent Wayland display did not start"
}
failures_cleanup() {
  local status=$?
  _stop_child "$SILENT_PID"
  set +e
  (exit "$status")
  smoke_cleanup
}
trap failures_cleanup EXIT

# Starts the program as Wayland's client of the silent display, and once it
# has made its runtime folder, sends it SIGNAL; sets STATUS.
run_killed() {
  local signal=$1 _
  start_silent_wayland
  env -u XDG_RUNTIME_DIR -u DISPLAY -u XDG_SESSION_TYPE --default-signal=INT,TERM,HUP TMPDIR="$temporary" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$SILENT_WAYLAND" "$program" >"$SMOKE_TMP/out" 2>"$SMOKE_TMP/errors" &
  local pid=$!
  for _ in $(seq 200); do
    [ -z "$(ls -A "$temporary")" ] || break
    _running "$pid" || break
    sleep 0.1
  done
  _running "$pid" || smoke_fail "the program ended before Qt had started: $(cat "$SMOKE_TMP/errors")"
  [ -n "$(ls -A "$temporary")" ] || smoke_fail "the program made no runtime folder of its own within 20 s"
  kill -s "$signal" "$pid"
  for _ in $(seq 100); do
    _running "$pid" || break
    sleep 0.1
  done
  if _running "$pid"; then
    kill -KILL "$pid"
    smoke_fail "the program still ran 10 s after SIG$signal"
  fi
  STATUS=0
  wait "$pid" || STATUS=$?
  expect_equal "exit status" "$STATUS" "$((128 + $(kill -l "$signal")))"
  expect_nothing_left
}

# The status a manual page gives where its paragraph of the exit statuses
# holds PHRASE: the number the paragraph starts with.
page_status() {
  local page=$1 phrase=$2
  awk -v phrase="$phrase" '
    function paragraph_end() { if (inside && index(paragraph, phrase)) print first; paragraph = ""; first = "" }
    /^\.SH / { paragraph_end(); inside = ($0 ~ /^\.SH (EXIT STATUS|AFSLUITSTATUS)$/); next }
    !inside { next }
    /^\.PP/ { paragraph_end(); next }
    { if (first == "") first = $1; paragraph = paragraph " " $0 }
    END { paragraph_end() }
  ' "$page" | head -n 1
}

# Both manual pages give STATUS for a start that fails ("start") or a window
# closed ("close").
expect_manual_pages_status() {
  local status=$1 kind=$2 english dutch
  case $kind in
    start) english="cannot start" dutch="niet kan starten" ;;
    close) english="has been closed" dutch="is gesloten" ;;
  esac
  expect_equal "status the English manual page gives where the program $english" \
    "$(page_status "$pages/vaardigheidstest.1.in" "$english")" "$status"
  expect_equal "status the Dutch manual page gives where het programma $dutch" \
    "$(page_status "$pages/vaardigheidstest.nl.1.in" "$dutch")" "$status"
}

# Nothing of the program's or Qt's left in the temporary folder.
expect_nothing_left() {
  expect_equal "left in the temporary folder" "$(cd "$temporary" && find . -mindepth 1)" ""
}

# The line the program ends with, and its status.
expect_one_line_and_status_1() {
  local pattern=$1
  expect_equal "exit status" "$STATUS" 1
  expect_equal "last line on standard error matches \"$pattern\"" \
    "$(tail -n 1 <<<"$ERRORS" | grep -c -E "$pattern" || true)" 1
  expect_equal "Qt's advice to reinstall" "$(grep -c 'Reinstalling' <<<"$ERRORS" || true)" 0
  expect_manual_pages_status "$STATUS" start
  expect_nothing_left
  [ "$CHECK_FAILURES" -eq 0 ] || echo "--- standard error:
$ERRORS
---" >&2
}

# The program with at most KIB KiB of address space, at most 20 s; sets
# OUTCOME: "window" (its window came, took a key and closing it ended the
# program with status 0), "line" (it ended with status 1 and a last line about
# memory), or what went wrong instead.
try_memory_level() {
  local kib=$1 _ attempt status=0
  (ulimit -c 0; ulimit -v "$kib"; exec env QT_QPA_PLATFORM=xcb "$program") >"$SMOKE_TMP/out" 2>"$SMOKE_TMP/errors" &
  PROGRAM_PID=$!
  OUTCOME="still running after 20 s with no window"
  for _ in $(seq 80); do
    if WINDOW_ID=$(probe wait-window Vaardigheidstest 250 2>/dev/null); then
      # A window Qt could not allocate the picture of is black and crashes at
      # the first key.
      xdotool key Return
      sleep 0.5
      probe close "$WINDOW_ID" 2>/dev/null || true
      # On a loaded machine the request may come before the program takes
      # it: asked once more after 5 s, then given 10 s more.
      for attempt in $(seq 150); do
        _running "$PROGRAM_PID" || break
        [ "$attempt" -ne 50 ] || probe close "$WINDOW_ID" 2>/dev/null || true
        sleep 0.1
      done
      OUTCOME="window"
      break
    fi
    _running "$PROGRAM_PID" || { OUTCOME="ended"; break; }
  done
  if _running "$PROGRAM_PID"; then
    kill -KILL "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""
    OUTCOME="$OUTCOME; still running 15 s after the close request"
    return
  fi
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  local last
  last=$(grep -v '^QPainter\|^QWidget::paintEngine' "$SMOKE_TMP/errors" | tail -n 1 || true)
  if [ "$OUTCOME" = window ] && [ "$status" -eq 0 ]; then
    return
  elif [ "$status" -eq 1 ] && grep -q -E '^vaardigheidstest: .*too little memory' <<<"$last"; then
    OUTCOME="line"
  else
    OUTCOME="status $status, last line: $last"
  fi
}

case $case_name in
  display-unset)
    run_failing 'unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM' env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: DISPLAY is not set$' ;;
  display-empty)
    run_failing 'export DISPLAY=; unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM' env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: DISPLAY is not set$' ;;
  display-unreachable)
    # A display whose socket nobody listens on.
    run_failing "export DISPLAY=unix:$SMOKE_TMP/no-server; unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM" env
    expect_one_line_and_status_1 '^vaardigheidstest: cannot connect to the display ".*no-server" to show the window on$' ;;
  display-garbage)
    run_failing 'export DISPLAY=nonsense; unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM' env
    expect_one_line_and_status_1 '^vaardigheidstest: cannot connect to the display "nonsense" to show the window on$' ;;
  platform-bogus)
    run_failing 'export DISPLAY=nonsense QT_QPA_PLATFORM=bogus' env
    expect_one_line_and_status_1 '^vaardigheidstest: cannot start on the platform "bogus": ' ;;
  tmpdir-missing)
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for a /tmp of the test's own" >&2; exit 77; }
    unshare -m --propagation private true 2>/dev/null || { echo "SKIP: unshare cannot make a mount namespace here" >&2; exit 77; }
    at_root=/runtime-$(id -un)
    [ ! -e "$at_root" ] || { echo "SKIP: $at_root is there already" >&2; exit 77; }
    start_silent_wayland
    cp "$program" "$SMOKE_TMP/program"
    program=$SMOKE_TMP/program
    # In the namespace, a /tmp of its own hides this test's folder: the
    # program and the silent display are reached through the shell's working
    # folder. SIGTERM once the program's folder is there, or after 10 s.
    # shellcheck disable=SC2016  # expanded by the namespace's shell
    run_failing 'unset DISPLAY XDG_SESSION_TYPE' unshare -m --propagation private bash -c '
      cd "$1" && mount -t tmpfs tmpfs /tmp || exit 2
      TMPDIR=/tmp/missing QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=/proc/self/cwd/${2##*/} "/proc/self/cwd/${3#"$1"/}" &
      pid=$!
      for _ in $(seq 100); do
        [ -z "$(ls -A /tmp)" ] || break
        sleep 0.1
      done
      kill -TERM "$pid"
      wait "$pid"
      status=$?
      echo "in /tmp: $(find /tmp -mindepth 1)"
      exit "$status"' bash "$SMOKE_TMP" "$SILENT_WAYLAND"
    expect_equal "exit status" "$STATUS" 143
    expect_equal "left in /tmp" "$(cat "$SMOKE_TMP/out")" "in /tmp: "
    if [ -e "$at_root" ]; then
      check_failed "Qt made $at_root"
      rmdir "$at_root"
    fi ;;
  wayland-none)
    run_failing 'unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE; export QT_QPA_PLATFORM=wayland' env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: no Wayland display "wayland-0": XDG_RUNTIME_DIR is not set$' ;;
  wayland-no-socket)
    mkdir -m 700 "$SMOKE_TMP/runtime"
    run_failing "unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE; export QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$SMOKE_TMP/runtime" env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: no Wayland display "wayland-0" in ".*/runtime"$' ;;
  wayland-absent-path)
    run_failing "unset DISPLAY XDG_SESSION_TYPE; export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SMOKE_TMP/no-compositor" env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: no Wayland display at ".*/no-compositor"$' ;;
  wayland-with-x)
    start_xvfb
    mkdir -m 700 "$SMOKE_TMP/runtime"
    run_failing "unset WAYLAND_DISPLAY XDG_SESSION_TYPE; export QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$SMOKE_TMP/runtime" env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: no Wayland display "wayland-0" in ".*/runtime"$' ;;
  wayland-session)
    mkdir -m 700 "$SMOKE_TMP/runtime"
    run_failing "unset QT_QPA_PLATFORM; export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=$SMOKE_TMP/runtime DISPLAY=unix:$SMOKE_TMP/no-server" env
    expect_one_line_and_status_1 '^vaardigheidstest: no display to show the window on: cannot connect to the X display ".*no-server"; no Wayland display "wayland-0" in ".*/runtime"$' ;;
  sigterm | sigint | sighup)
    signal=${case_name#sig}
    run_killed "${signal^^}" ;;
  memory)
    if ldd "$program" | grep -q libasan; then
      echo "SKIP: AddressSanitizer reserves more address space than the limit allows" >&2
      exit 77
    fi
    start_xvfb
    run_failing 'ulimit -v 100000' env QT_QPA_PLATFORM=xcb
    expect_one_line_and_status_1 '^vaardigheidstest: cannot start' ;;
  memory-levels)
    if ldd "$program" | grep -q libasan; then
      echo "SKIP: AddressSanitizer reserves more address space than the limit allows" >&2
      exit 77
    fi
    start_xvfb
    # The lowest limit (to 1 MB) the window works with: far too little at 50 MB,
    # plenty at 2 GB.
    low=50000 high=2000000
    try_memory_level "$high"
    expect_equal "the window with 2 GB of address space" "$OUTCOME" window
    while [ $((high - low)) -gt 1000 ]; do
      middle=$(((low + high) / 2))
      try_memory_level "$middle"
      if [ "$OUTCOME" = window ]; then high=$middle; else low=$middle; fi
    done
    echo "the window works from ${high} KiB of address space on"
    for step in $(seq 1 16); do
      level=$((high - step * 1000))
      try_memory_level "$level"
      case $OUTCOME in
        window | line) echo "ok: ${level} KiB: $OUTCOME" ;;
        *) check_failed "at ${level} KiB the window or the line about memory, not: $OUTCOME
$(grep -v '^QPainter' "$SMOKE_TMP/errors" | tail -n 5)" ;;
      esac
    done ;;
  memory-standstill)
    if ldd "$program" | grep -q libasan; then
      echo "SKIP: AddressSanitizer reserves more address space than the limit allows" >&2
      exit 77
    fi
    start_xvfb
    kill -STOP "$XVFB_PID"
    # The address space the program has mapped while it waits for the server,
    # with no limit: once it holds a socket and has stopped growing.
    (exec env QT_QPA_PLATFORM=xcb "$program") >/dev/null 2>&1 &
    PROGRAM_PID=$!
    mapped="" before=""
    for _ in $(seq 100); do
      sleep 0.2
      find "/proc/$PROGRAM_PID/fd" -lname 'socket:*' 2>/dev/null | grep -q . || continue
      mapped=$(awk '/^VmSize:/ { print $2 }' "/proc/$PROGRAM_PID/status")
      [ "$mapped" = "$before" ] && break
      before=$mapped
    done
    kill -KILL "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""
    [ -n "$mapped" ] || smoke_fail "the program never connected to the stopped X server"
    # 8 MB to spare, threads of 1 MB stack: enough to get as far again.
    run_failing "ulimit -s 1024; ulimit -v $((mapped + 8000))" env QT_QPA_PLATFORM=xcb
    kill -CONT "$XVFB_PID"
    expect_one_line_and_status_1 '^vaardigheidstest: cannot start: too little memory' ;;
  colours-256)
    start_xvfb 1280x1024 8
    run_failing '' env QT_QPA_PLATFORM=xcb
    expect_one_line_and_status_1 '^vaardigheidstest: cannot show the window on the display ":[0-9]+": its screen has 256 colours, the window needs 65536 or more \(16-bit colour\)$' ;;
  colours-65536)
    start_xvfb 1280x1024 16
    start_program "$program"
    wait_window "Vaardigheidstest"
    xdotool key Return
    close_window_and_expect_status "$WINDOW_ID" 0 5 ;;
  processes)
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed" >&2; exit 77; }
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to run the program as another user" >&2; exit 77; }
    start_xvfb
    # A copy the other user may run, wherever the build is.
    chmod 755 "$SMOKE_TMP"
    cp "$program" "$SMOKE_TMP/program"
    program=$SMOKE_TMP/program
    # The shell, the program and one thread: no second thread, whether the
    # program's own check or Qt finds that out first.
    user=$(unused_user_id) || smoke_fail "found no user id that no account has and no process runs as"
    echo "ok: the program runs as user $user, whom no account and no other process has"
    run_failing 'ulimit -u 3' setpriv --reuid="$user" --regid=nogroup --clear-groups env QT_QPA_PLATFORM=xcb
    expect_one_line_and_status_1 '^vaardigheidstest: cannot start' ;;
  broken-pipe)
    start_xvfb
    # Qt's own debug lines at start-up, and no runtime directory. (Leaks are
    # robustness.leaks.whole_run's to find: a sanitizer's report at exit would
    # go into the pipe nobody reads.)
    exec {pipe}> >(true)
    sleep 0.5
    (unset XDG_RUNTIME_DIR; exec env QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=true' \
       ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program") 1>&"$pipe" 2>&"$pipe" &
    # shellcheck disable=SC2034  # the program xvfb_lib.sh's close_window_and_expect_status waits for
    PROGRAM_PID=$!
    exec {pipe}>&-
    wait_window "Vaardigheidstest"
    close_window_and_expect_status "$WINDOW_ID" 0 5
    expect_manual_pages_status "$PROGRAM_STATUS" close ;;
  *) echo "usage: $0 CASE PROGRAM PROBE" >&2; exit 2 ;;
esac
smoke_result
