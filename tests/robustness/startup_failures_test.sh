#!/usr/bin/env bash
# A start-up that cannot succeed says so in one line and ends with status 1,
# without Qt's abort (no core dump) and without hanging; output nobody reads
# kills nothing.
#
# usage: startup_failures_test.sh CASE PROGRAM PROBE
#   display-unset, display-empty, display-unreachable, display-garbage
#              no X display to show the window on
#   memory     too little address space for Qt (ulimit -v)
#   memory-levels  every address-space limit in the last 16 MB below the
#              lowest the window works with, that level found by bisection:
#              each ends with the window working or with one line about
#              memory and status 1, never with a signal
#   colours-256  a screen of 256 colours, which Qt cannot draw the window on:
#              one line saying so and status 1
#   colours-65536  a screen of 16-bit colour: the window works there
#   processes  too few processes left for a second thread (ulimit -u, as an
#              unprivileged user: the limit does not bind root)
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

# Runs the program with the settings given (a shell snippet run before it),
# at most 20 s; sets STATUS and ERRORS (what it wrote to standard error).
run_failing() {
  local setup=$1
  shift
  (eval "$setup"; exec "$@" "$program") >"$SMOKE_TMP/out" 2>"$SMOKE_TMP/errors" &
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

# The line the program ends with, and its status.
expect_one_line_and_status_1() {
  local pattern=$1
  expect_equal "exit status" "$STATUS" 1
  expect_equal "last line on standard error matches \"$pattern\"" \
    "$(tail -n 1 <<<"$ERRORS" | grep -c -E "$pattern" || true)" 1
  expect_equal "Qt's advice to reinstall" "$(grep -c 'Reinstalling' <<<"$ERRORS" || true)" 0
  [ "$CHECK_FAILURES" -eq 0 ] || echo "--- standard error:
$ERRORS
---" >&2
}

# The program with at most KIB KiB of address space, at most 20 s; sets
# OUTCOME: "window" (its window came, took a key and closing it ended the
# program with status 0), "line" (it ended with status 1 and a last line about
# memory), or what went wrong instead.
try_memory_level() {
  local kib=$1 _ status=0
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
      for _ in $(seq 50); do
        _running "$PROGRAM_PID" || break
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
    OUTCOME="$OUTCOME; still running 5 s after the close request"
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
    run_failing 'ulimit -u 3' setpriv --reuid=nobody --regid=nogroup --clear-groups env QT_QPA_PLATFORM=xcb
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
    close_window_and_expect_status "$WINDOW_ID" 0 5 ;;
  *) echo "usage: $0 CASE PROGRAM PROBE" >&2; exit 2 ;;
esac
smoke_result
