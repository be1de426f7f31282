# shellcheck shell=bash
# The one place the tests (and the bench and the guide's screens) start an X
# server of their own. The server takes a display number from a range the
# developer may choose, so that the tests keep off the displays other people
# and programs use on the machine:
#
#   VAARDIGHEIDSTEST_DISPLAYS=FIRST-LAST   the numbers the tests may take
#                                          (default 1000-1999: above those a
#                                          desktop, a VNC server or ssh's X
#                                          forwarding, 10 to 999, hands out)
#
#   launch_xvfb WORK_DIR XVFB_ARGUMENT...  starts Xvfb on a free display of the
#                                          range, with these arguments; once it
#                                          listens, sets XVFB_PID and
#                                          XVFB_DISPLAY (":N"). Returns 1 when
#                                          no server started, its last log in
#                                          WORK_DIR/xvfb.log
#   XVFB_LAUNCHER=(COMMAND...)             run before Xvfb (e.g. strace -D ...),
#                                          which must exec it as this shell's
#                                          child; empty by default
#   display_range                          prints "FIRST LAST", or fails
#                                          saying what is wrong with the setting
#
# The numbers are tried from a random one in the range on, so that tests
# running side by side seldom try the same. A number another server holds
# makes Xvfb stop at once (its lock file /tmp/.XN-lock, its socket), and the
# next is tried: two tests can never share a display.
#
# GNOME's compositor (mutter, in smoke/wayland_test.sh) starts its own
# Xwayland and has no setting for its display number: it takes the lowest
# free one, outside this range.

# shellcheck source=running.sh
source "$(dirname "${BASH_SOURCE[0]}")/running.sh"

XVFB_PID=""
XVFB_DISPLAY=""
XVFB_LAUNCHER=()

display_range() {
  local range=${VAARDIGHEIDSTEST_DISPLAYS:-1000-1999} first last
  if [[ $range =~ ^([0-9]{1,5})-([0-9]{1,5})$ ]]; then
    first=$((10#${BASH_REMATCH[1]})) last=$((10#${BASH_REMATCH[2]}))
    if [ "$first" -le "$last" ] && [ "$last" -le 65535 ]; then
      echo "$first $last"
      return 0
    fi
  fi
  echo "VAARDIGHEIDSTEST_DISPLAYS=\"$range\" is no range of X display numbers FIRST-LAST (0 to 65535)" >&2
  return 1
}

# shellcheck disable=SC2034  # XVFB_DISPLAY is the caller's
launch_xvfb() {
  local work=$1 range first last size number tries _
  shift
  range=$(display_range) || return 1
  read -r first last <<<"$range"
  size=$((last - first + 1))
  number=$((first + RANDOM % size))
  tries=$size
  [ "$tries" -le 200 ] || tries=200
  for _ in $(seq "$tries"); do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
      : >"$work/xvfb.display"
      # -displayfd: the server writes the number there once it listens.
      "${XVFB_LAUNCHER[@]}" Xvfb ":$number" -displayfd 3 "$@" 3>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
      XVFB_PID=$!
      for _ in $(seq 200); do
        if grep -qx "$number" "$work/xvfb.display" 2>/dev/null; then
          XVFB_DISPLAY=":$number"
          return 0
        fi
        _running "$XVFB_PID" || break
        sleep 0.05
      done
      # Taken by another server, or too slow to start: stopped, then the next.
      kill -KILL "$XVFB_PID" 2>/dev/null || true
      wait "$XVFB_PID" 2>/dev/null || true
      XVFB_PID=""
    fi
    number=$((number == last ? first : number + 1))
  done
  echo "no X server started on a display of $first-$last (VAARDIGHEIDSTEST_DISPLAYS)" >>"$work/xvfb.log"
  return 1
}
