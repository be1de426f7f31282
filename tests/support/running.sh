# shellcheck shell=bash
# Whether a process a script started still runs, for the scripts that wait on
# one (smoke/xvfb_lib.sh, windows/wine_lib.sh, test_xvfb.sh source it):
#
#   _running PID   true while PID runs; a process that has ended but not been
#                  waited for (a zombie) counts as ended, and so does no PID
#                  (an empty one would read /proc/stat, the whole system's)

_running() {
  local stat
  [[ $1 =~ ^[0-9]+$ ]] || return 1
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
