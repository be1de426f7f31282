# shellcheck shell=bash
# An X server of a script's own, for the scripts that run the Windows build
# under Wine (windows/run_tests.sh, docs/screens/windows_session.sh):
#
#   start_own_xvfb WORK_DIR   starts Xvfb on a display it picks itself, its
#                             log and display number in WORK_DIR; sets
#                             XVFB_PID and exports DISPLAY; ends the script
#                             with status 1 when the server does not start

# shellcheck disable=SC2034  # read by the script that sources this
XVFB_PID=""

start_own_xvfb() {
  local work=$1 _
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  # shellcheck disable=SC2034
  XVFB_PID=$!
  for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    sleep 0.05
  done
  grep -q '^[0-9][0-9]*$' "$work/display" || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
}
