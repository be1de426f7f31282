#!/usr/bin/env bash
# Runs the real program under strace on its own X server (no window manager),
# takes it through a whole run with the keyboard, closes the window as a close
# button does, and checks from the trace, from start-up to exit, that it
# stored nothing: no file opened for writing or created, nothing renamed or
# removed, no network socket, no other program started. It may read what it
# likes and talk to the X server, and to the session bus where one runs;
# fontconfig may keep its own font cache. The home, configuration, cache and
# runtime directories are empty ones of the test's own, and must stay empty;
# no process of the program's may be left once it has ended.
#
# usage: stores_nothing_test.sh [--session-bus] [--runtime-dir KIND] PROGRAM PROBE
#   --session-bus  run inside a session bus of the test's own (dbus-run-session):
#                  the program talks to that bus and the X server only. Without
#                  it no session bus runs, and libdbus must not start one.
#   --runtime-dir  the session's runtime directory is of no use: unset, a plain
#                  file, another user's, or open to others. The temporary
#                  folder (TMPDIR, an empty one of the test's own) must be
#                  empty again once the program has ended.
#   PROBE  the xwindow_probe executable (tests/smoke)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

session_bus=no
runtime_kind=usable
while [ $# -gt 0 ]; do
  case $1 in
    --session-bus) session_bus=yes; shift ;;
    --runtime-dir) [ $# -ge 2 ] || break; runtime_kind=$2; shift 2 ;;
    *) break ;;
  esac
done
case $runtime_kind in usable | unset | file | foreign | open) ;; *) set -- ;; esac
[ $# -eq 2 ] || { echo "usage: $0 [--session-bus] [--runtime-dir unset|file|foreign|open] PROGRAM PROBE" >&2; exit 2; }
program=$1
for tool in strace xdotool setxkbmap /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
if [ "$session_bus" = yes ] && [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed" >&2; exit 77; }
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" --session-bus --runtime-dir "$runtime_kind" "$@"
fi
smoke_init "$2"
# The bus's socket, as strace shows it (an abstract one with a leading @).
bus_socket=""
if [ "$session_bus" = yes ]; then
  bus_socket=$(sed -n 's/^unix:\(path\|abstract\)=\([^,;]*\).*/\2/p' <<<"${DBUS_SESSION_BUS_ADDRESS:-}")
  [ -n "$bus_socket" ] || smoke_fail "dbus-run-session gave no unix socket: DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-}"
  echo "ok: session bus at $bus_socket"
else
  # A machine where no session bus runs, but dbus-launch may be installed.
  unset DBUS_SESSION_BUS_ADDRESS
fi

# The session's directories, as a login gives them, but empty.
home=$SMOKE_TMP/home
runtime=$SMOKE_TMP/runtime
temporary=$SMOKE_TMP/tmp
mkdir -p "$home" "$temporary"
mkdir -m 700 "$runtime"
export HOME=$home XDG_RUNTIME_DIR=$runtime
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
# A runtime directory of no use, as outside a login session.
case $runtime_kind in
  unset) unset XDG_RUNTIME_DIR ;;
  file) rm -r "$runtime"; : >"$runtime" ;;
  foreign) chown nobody "$runtime" 2>/dev/null || { echo "SKIP: chown to nobody is not allowed here" >&2; exit 77; } ;;
  open) chmod 755 "$runtime" ;;
esac

traced=open,openat,openat2,creat,truncate,mkdir,mkdirat,rename,renameat,renameat2,link,linkat
traced+=,symlink,symlinkat,unlink,unlinkat,socket,connect,bind,execve
trace=$SMOKE_TMP/trace
start_xvfb 1280x1024
# A keyboard with the accented letters on it, so xdotool types them with keys
# of the layout. (For a letter the layout lacks, xdotool remaps a key for a
# moment, and Qt, reading the key with the keymap it had, loses the letter.)
setxkbmap -layout us -variant intl
# One file per process (trace.PID), so no call is split across lines. Every
# process of the program's carries the mark in its environment.
mark=VAARDIGHEIDSTEST_STORES_NOTHING_RUN=$SMOKE_TMP
start_program "$(command -v env)" "$mark" "TMPDIR=$temporary" "$(command -v strace)" -ff -qq -s 512 -e trace="$traced" -o "$trace" "$program"
wait_window "Vaardigheidstest" 30000

# The keys that answer each screen, some right, some wrong; the screen after
# must look clearly different, so the keys are known to have arrived.
answer() {
  case $1 in
    intro) xdotool key Return ;;
    check-1) xdotool key Return ;;
    check-2) xdotool key space ;;
    check-3) xdotool key BackSpace ;;
    check-4) xdotool type "computer"; xdotool key ctrl+a; xdotool type "Computer"; xdotool key Return ;;
    check-5) xdotool type "Múlvik Târendo"; xdotool key Return ;;
    check-6) xdotool key Tab; xdotool type "VonkaDrel"; xdotool key Return ;;
    check-7) xdotool key Return ;;  # "Klaar" has the focus, nothing chosen
    check-8) xdotool key Tab space Tab Tab Tab Tab space Tab Return ;;
    check-9) xdotool key Tab; xdotool type "Haal de fouten uit deze zin"; xdotool key Return ;;
    result) xdotool key Tab Return ;;
  esac
}

screens=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
previous=""
for screen in "${screens[@]}"; do
  picture=$SMOKE_TMP/$screen.png
  save_screenshot "$WINDOW_ID" "$picture" "$previous"
  if [ -n "$previous" ]; then
    changed=$(/usr/bin/compare -metric AE "$previous" "$picture" null: 2>&1 || true)
    [ "${changed%%.*}" -gt "$SCREEN_CHANGE_PIXELS" ] ||
      smoke_fail "screen $screen looks like the screen before it ($changed pixels differ): the keys did not arrive"
  fi
  echo "ok: on screen $screen"
  previous=$picture
  answer "$screen"
done
close_window_and_expect_status "$WINDOW_ID" 0 15

# Prints every traced call that stores something or reaches the network.
unallowed_calls() {
  local file
  for file in "$trace".*; do
    awk -v home="$home" -v bus="$bus_socket" -v program="$program" -v temporary="$temporary" '
      function path(line) { return match(line, /"[^"]*"/) ? substr(line, RSTART + 1, RLENGTH - 2) : "" }
      # fontconfig keeps its own cache of the font list; that is not the
      # program storing anything.
      function font_cache(p) {
        return index(p, home "/.cache/fontconfig/") == 1 || index(p, "/var/cache/fontconfig/") == 1
      }
      # Writing to the null device stores nothing; a child process (D-Bus
      # autolaunch) opens it for its standard streams. POSIX shared memory
      # segments are memory shared with the X server, gone with the process.
      function harmless(p) { return p == "/dev/null" || index(p, "/dev/shm/") == 1 }
      {
        call = $0
        sub(/\(.*/, "", call)
      }
      call ~ /^(open|openat|openat2)$/ {
        if ($0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ && !harmless(path($0)) && !font_cache(path($0))) print
        next
      }
      call == "creat" || call == "truncate" || call ~ /^(rename|link|symlink|unlink)/ {
        if (!font_cache(path($0))) print
        next
      }
      # Looking whether a directory exists by trying to make it is fine, and
      # fontconfig makes its cache directory, with ~/.cache above it.
      # A folder in the temporary folder is fine too: that folder must be
      # empty again once the program has ended (checked below).
      call ~ /^mkdir/ {
        if ($0 !~ /= -1 EEXIST/ && !font_cache(path($0) "/") && path($0) != home "/.cache" &&
            index(path($0), temporary "/") != 1) print
        next
      }
      # Local sockets and netlink (which stays in the kernel) only: nothing that
      # reaches a network.
      call == "socket" {
        if ($0 !~ /^socket\(AF_(UNIX|NETLINK),/) print
        next
      }
      # Local sockets only to the X server, D-Bus and the name-service cache;
      # not to the system log or anything else.
      call == "connect" || call == "bind" {
        if ($0 !~ /sa_family=AF_UNIX/) { print; next }
        peer = $0
        sub(/.*sun_path=@?"/, "", peer)
        sub(/".*/, "", peer)
        x_server = peer ~ /^\/tmp\/\.X11-unix\/X[0-9]+$/
        if (!x_server && (bus == "" || peer != bus) && peer != "/var/run/nscd/socket") print
        next
      }
      # The program starts no other program (dbus-launch, for one).
      call == "execve" {
        if (path($0) != program) print
      }
    ' "$file"
  done
}

# The trace must have seen the program at work at all.
grep -q 'connect(.*sa_family=AF_UNIX.*X11-unix' "$trace".* ||
  smoke_fail "the trace holds no connection to the X server; traced calls:
$(cat "$trace".*)"
stored=$(unallowed_calls)
if [ -n "$stored" ]; then
  echo "FAIL: calls that store something or reach the network:" >&2
  echo "$stored" >&2
  CHECK_FAILURES=$((CHECK_FAILURES + 1))
else
  echo "ok: $(cat "$trace".* | wc -l) traced calls, none stores anything or reaches the network"
fi

# Processes with the program's mark, other than this script's own.
left_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] || continue
    if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$mark"; then
      echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    fi
  done
}
expect_equal "processes of the program's left after it ended" "$(left_processes)" ""

left=$(cd "$SMOKE_TMP" && find home runtime tmp -mindepth 1 ! -path home/.cache ! -path 'home/.cache/fontconfig*')
expect_equal "what the program left in its home, runtime and temporary directories" "$left" ""
smoke_result
