# shellcheck shell=bash
# Functions for the tests of the Windows build under Wine. run_tests.sh sets up
# the X server and the Wine prefix once for all of them and exports
#   DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES
# and ctest gives WINE_PROBE, the path of win_window_probe.exe.
# Source this file from a bash script under `set -euo pipefail`, then:
#
#   wine_test_init               checks the environment; work dir, cleanup on exit
#   start_windows_program EXE [WINE START ARGS]  the program under Wine; sets PROGRAM_PID
#   winprobe COMMAND TITLE ...   win_window_probe under Wine
#   wine_path_list DIRS          WINEPATH for a semicolon-separated list of folders
#   wait_program_window TITLE    waits until the window is shown
#   state_of TITLE NAME          one value of `win_window_probe state`
#   wait_state TITLE NAME VALUE  until that value is as given (at most 10 s)
#   grab_client TITLE FILE       the window's client area as the screen shows it, once painted
#   close_and_expect_status TITLE STATUS [close|close-taskbar]
#                                the close button (or the taskbar entry's Close);
#                                the program must end with STATUS
#   expect_equal WHAT ACTUAL EXPECTED, check_failed WHAT; wine_result
#                                (../support/checks.sh)

# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
# shellcheck source=../support/running.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/running.sh"
WINE_TMP=""
PROGRAM_PID=""
PROGRAM_LOG=""

wine_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

wine_test_init() {
  local name
  for name in DISPLAY WINEPREFIX WINE_PROBE; do
    [ -n "${!name:-}" ] || { echo "SKIP: $name is not set: run this through tests/windows/run_tests.sh" >&2; exit 77; }
  done
  WINE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/wine-test.XXXXXX")
  trap wine_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

wine_cleanup() {
  local status=$?
  if [ -n "$PROGRAM_PID" ] && _running "$PROGRAM_PID"; then
    kill -TERM "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  [ -n "$WINE_TMP" ] && rm -rf "$WINE_TMP"
  exit "$status"
}

# The program as Explorer starts it, with no Qt settings from the caller.
start_windows_program() {
  local exe=$1
  shift
  PROGRAM_LOG="$WINE_TMP/program.log"
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
    wine "$@" "$exe" >"$PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
}

# A semicolon-separated list of Linux folders as WINEPATH wants it.
wine_path_list() {
  local dirs dir list=""
  IFS=';' read -ra dirs <<<"$1"
  for dir in "${dirs[@]}"; do list+="${list:+;}Z:${dir//\//\\}"; done
  echo "$list"
}

# Its lines end as Windows ends them; the test compares them without the CR.
winprobe() {
  local status=0
  wine "$WINE_PROBE" "$@" >"$WINE_TMP/probe.out" || status=$?
  tr -d '\r' <"$WINE_TMP/probe.out"
  return "$status"
}

program_output() {
  if [ -s "$PROGRAM_LOG" ]; then
    echo "--- program output:"
    cat "$PROGRAM_LOG"
    echo "---"
  fi
}

wait_program_window() {
  winprobe wait "$1" 30 || wine_fail "no window titled \"$1\" within 30 s
$(program_output)"
}

# Waits until a value of `win_window_probe state` is as given; returns 1 if it
# never gets there within 10 s.
wait_state() {
  local title=$1 name=$2 value=$3 _
  for _ in $(seq 50); do
    [ "$(state_of "$title" "$name")" = "$value" ] && return 0
    sleep 0.2
  done
  return 1
}

state_of() {
  winprobe state "$1" | sed -n "s/^$2=//p"
}

_digest() {
  convert "$1" -depth 8 rgb:- | md5sum
}

# The client area once it shows more than one colour and two grabs in a row agree.
grab_client() {
  local title=$1 file=$2 x y w h previous="" digest _ grab="$WINE_TMP/grab.png"
  read -r x y w h <<<"$(winprobe geometry "$title" | sed -n 's/^client=//p')"
  [ -n "$h" ] || wine_fail "no geometry for \"$title\""
  for _ in $(seq 30); do
    import -silent -display "$DISPLAY" -window root -crop "${w}x${h}+${x}+${y}" +repage "$grab"
    digest=$(_digest "$grab")
    if [ "$(convert "$grab" -format %k info:)" -gt 1 ] && [ "$digest" = "$previous" ]; then break; fi
    previous=$digest
    sleep 0.2
  done
  mv -f "$grab" "$file"
  [ "$(convert "$file" -format %k info:)" -gt 1 ] || wine_fail "the window was never painted: $file is one plain colour"
}

# How the window is closed: close (its close button) or close-taskbar.
close_and_expect_status() {
  local title=$1 expected=$2 how=${3:-close} status=0 _
  _running "$PROGRAM_PID" || wine_fail "the program ended before its window was closed
$(program_output)"
  winprobe "$how" "$title"
  for _ in $(seq 100); do
    _running "$PROGRAM_PID" || break
    sleep 0.1
  done
  _running "$PROGRAM_PID" && wine_fail "the program still runs 10 s after its window was closed
$(program_output)"
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  [ "$status" -eq "$expected" ] || wine_fail "the program ended with status $status, expected $expected
$(program_output)"
  echo "ok: closing the window ended the program with status $status"
}

# Runs PROGRAM [ARGS] until its message box, whose title starts with TITLE,
# shows; checks the box's text and presses BUTTON (ok, cancel). Sets
# BOX_STATUS, the status PROGRAM then ends with.
# shellcheck disable=SC2034  # BOX_STATUS is read by the script that sources this
answer_message_box() {
  local what=$1 title=$2 expected=$3 button=$4 pid
  shift 4
  wine "$@" >/dev/null 2>&1 &
  pid=$!
  wine "$WINE_DIALOG_PROBE" wait "$title" 30 | tr -d '\r' >"$WINE_TMP/box" || wine_fail "$what: no message box"
  expect_equal "$what: the message" "$(sed -n 's/^text=//p' "$WINE_TMP/box")" "$expected"
  wine "$WINE_DIALOG_PROBE" press "$title" "$button" || wine_fail "$what: no $button button"
  BOX_STATUS=0
  wait "$pid" || BOX_STATUS=$?
}

# The program's folder as a later version would ship it: one folder fewer,
# one file more, one file changed. Sets later_version (the patch number one
# up) and later (the folder, in WINE_TMP/later).
# shellcheck disable=SC2034  # later_version and later are the caller's
make_later_folder() {
  local folder=$1 version=$2 major minor patch dropped
  IFS=. read -r major minor patch <<<"$version"
  later_version=$major.$minor.$((patch + 1))
  later=$WINE_TMP/later/Vaardigheidstest
  mkdir -p "$WINE_TMP/later"
  cp -r "$folder" "$later"
  dropped=$(cd "$later" && find . -mindepth 1 -maxdepth 1 -type d | LC_ALL=C sort | head -1)
  [ -n "$dropped" ] || wine_fail "the program's folder has no folder in it to leave out of the later version"
  rm -rf "${later:?}/$dropped"
  printf 'Nieuw in %s\r\n' "$later_version" >"$later/NIEUW.txt"
  printf 'Versie %s\r\n' "$later_version" >>"$later/LICENSE.txt"
}

# Runs the uninstaller in the installed program's FOLDER silently. It copies
# itself elsewhere and runs from there: this waits (up to 20 s) for the
# folder to go. Fails as the uninstaller does.
nsis_uninstall() {
  local folder=$1 _
  wine "$folder/Uninstall.exe" /S || return
  for _ in $(seq 100); do
    [ -e "$folder" ] || break
    sleep 0.2
  done
}

wine_result() {
  checks_result
}
