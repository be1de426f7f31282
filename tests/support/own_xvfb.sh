# shellcheck shell=bash
# An X server of a script's own, for the scripts that run the Windows build
# under Wine (windows/run_tests.sh, docs/screens/windows_session.sh):
#
#   start_own_xvfb WORK_DIR   starts Xvfb on a free display of the tests'
#                             range (VAARDIGHEIDSTEST_DISPLAYS, test_xvfb.sh),
#                             its log in WORK_DIR; sets XVFB_PID and exports
#                             DISPLAY; ends the script with status 1 when the
#                             server does not start

# shellcheck source=test_xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_xvfb.sh"

start_own_xvfb() {
  local work=$1
  launch_xvfb "$work" -screen 0 1280x1024x24 -nolisten tcp ||
    { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  DISPLAY=$XVFB_DISPLAY
  export DISPLAY
  unset WAYLAND_DISPLAY
}
