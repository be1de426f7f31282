#!/usr/bin/env bash
# A start-up that cannot succeed says so in one line and ends with status 1,
# without Qt's abort (no core dump) and without hanging; output nobody reads
# kills nothing.
#
# usage: startup_failures_test.sh CASE PROGRAM PROBE
#   display-unset, display-empty, display-unreachable, display-garbage
#              no X display to show the window on
#   memory     too little address space for Qt (ulimit -v)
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
    close_window_and_expect_status "$WINDOW_ID" 0 5 ;;
  *) echo "usage: $0 CASE PROGRAM PROBE" >&2; exit 2 ;;
esac
smoke_result
