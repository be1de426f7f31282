#!/usr/bin/env bash
# Whole runs with a screen reader listening, as a blind participant goes
# through the test: Debian's Orca with no speech server to speak to, writing
# what it would say to its debug log (on a terminal of its own, through script(1), so
# that each line is written as it comes, not when a buffer fills).
#
#   1. Orca started before the program; every check answered right by keyboard
#      and Orca alone, check 7's choice and its button clicked through Orca's
#      flat review. On each screen what Orca says after the keys that led
#      there holds the screen's question, in the window's own words, and its
#      flat review finds every control the screen shows; on the result screen
#      Tab reads the count with its caption; the count is 0.
#   2. Orca started after the program; every check answered wrong. The same
#      texts are heard, and on the error list review reads each line whole, on
#      its own.
#
# In both runs Orca's log holds no error line from the first key to the
# closing of the window, and when the test ends nothing it started still runs
# (Orca, speech-dispatcher, the accessibility bus and its registry). Runs
# inside a session bus of its own, with the accessibility bus on it, as
# accessibility_test.sh does.
#
# VAARDIGHEIDSTEST_ORCA_LOG: where to keep Orca's logs (NAME.1 and NAME.2).
#
# usage: screen_reader_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
for tool in dbus-run-session dbus-send orca script xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

# Every process the test starts, however deep, carries this mark in its
# environment; once the session bus has gone, none may be left.
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  mark="VAARDIGHEIDSTEST_SCREEN_READER_RUN=$$-$RANDOM$RANDOM"
  status=0
  env "$mark" VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
  left=""
  for _ in $(seq 50); do
    left=$(grep -lsxzF "$mark" /proc/[0-9]*/environ | cut -d/ -f3 | grep -vx "$$" || true)
    [ -n "$left" ] || break
    sleep 0.1
  done
  if [ -n "$left" ]; then
    echo "FAIL: still running after the test:" >&2
    # shellcheck disable=SC2086  # one pid a word
    ps -o pid=,args= -p $left >&2 || true
    # Ended all the same, for good where asking is not enough (a speech
    # server stuck on a sound device).
    # shellcheck disable=SC2086
    kill $left 2>/dev/null || true
    sleep 2
    # shellcheck disable=SC2086
    kill -KILL $left 2>/dev/null || true
    exit 1
  fi
  echo "ok: nothing the test started still runs"
  exit "$status"
fi
program=$1
smoke_init "$2"
orca_pid=""
orca_log=""
# Orca under script(1): Orca first, which script then collects and ends with.
stop_orca() {
  [ -n "$orca_pid" ] || return 0
  local orca _
  orca=$(ps -o pid= --ppid "$orca_pid" || true)
  if [ -n "$orca" ]; then
    kill -TERM "$orca" 2>/dev/null || true
    for _ in $(seq 50); do
      _running "$orca_pid" || break
      sleep 0.1
    done
  fi
  _stop_child "$orca_pid"
  orca_pid=""
  [ -z "${VAARDIGHEIDSTEST_ORCA_LOG:-}" ] || cp "$orca_log" "$VAARDIGHEIDSTEST_ORCA_LOG.$run"
}
end_run() {
  local status=$?
  set +e
  stop_orca
  # smoke_cleanup ends with the status it finds in $?.
  (exit "$status")
  smoke_cleanup
}
trap end_run EXIT
runtime=$SMOKE_TMP/runtime
mkdir -m 700 "$runtime" "$SMOKE_TMP/home"
export XDG_RUNTIME_DIR=$runtime

# Orca's role names in English; its settings only in memory, for this run.
# Orca looks for other Orcas of the same user on the whole machine (pgrep),
# refuses to start beside one, and with --replace kills it: the screen reader
# of whoever runs the tests, or this test running in another root at the same
# time. Its own pgrep here finds none.
mkdir "$SMOKE_TMP/bin"
printf '#!/bin/sh\nexit 1\n' >"$SMOKE_TMP/bin/pgrep"
chmod +x "$SMOKE_TMP/bin/pgrep"
start_orca() {
  orca_log=$SMOKE_TMP/orca.$run.log
  # Speaking to nothing: Orca's speech stays on (with it off Orca leaves out of
  # its log what review would say) but finds no speech server. Its
  # speech-dispatcher is not running in this run's own runtime folder, and
  # the command that would start it refuses: no speech-dispatcher is left
  # behind, and none speaks through a sound server (with PipeWire but no
  # sound device espeak-ng hangs Orca after two sentences). Orca logs each
  # utterance all the same ("SPEECH OUTPUT").
  env -u SPEECHD_ADDRESS -u SPEECHD_HOST -u SPEECHD_PORT -u SPEECHD_SOCKET SPEECHD_CMD=/bin/false \
    PATH="$SMOKE_TMP/bin:$PATH" LC_ALL=C.UTF-8 HOME="$SMOKE_TMP/home" GSETTINGS_BACKEND=memory \
    script -qfec "orca -u $SMOKE_TMP/orca-settings --debug-file /dev/stdout" "$orca_log" \
    </dev/null >"$SMOKE_TMP/orca.out" 2>&1 &
  orca_pid=$!
  # Orca's last line before it waits for events: "Starting registry" in Orca
  # 43, "Starting Atspi main event loop" in the Orcas after it.
  local started='ORCA: Starting (registry|Atspi main event loop)'
  for _ in $(seq 200); do
    grep -qsE "$started" "$orca_log" && break
    _running "$orca_pid" || smoke_fail "Orca ended: $(cat "$SMOKE_TMP/orca.out")"
    sleep 0.1
  done
  grep -qsE "$started" "$orca_log" ||
    smoke_fail "Orca did not start: $(tail -n 20 "$SMOKE_TMP/orca.out" "$orca_log")"
  echo "ok: Orca is listening (run $run)"
}

# What Orca has said, one utterance a line, runs of white space as one space.
spoken() {
  /usr/bin/python3 - "$orca_log" <<'EOF'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for said in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{", log, re.S):
    print(" ".join(said.split()))
EOF
}
said_since() { spoken | tail -n +"$(($1 + 1))"; }

# Whether every text (| between them) is in what was said.
all_heard() {
  local said=$1 text
  local -a texts
  IFS='|' read -ra texts <<<"$2"
  for text in "${texts[@]}"; do
    [[ $said == *"$text"* ]] || return 1
  done
}

# Presses one key (xdotool command) once Orca has done with the one before:
# its log has not grown for half a second, or after 10 seconds. Keys sent all
# at once would move the focus faster than Orca follows it.
settled_press() {
  local size _
  case $1 in
    # The text as one argument: spaces are typed too.
    type\ *) xdotool type -- "${1#type }" ;;
    *) press "$1" ;;
  esac
  size=-1
  for _ in $(seq 20); do
    sleep 0.5
    [ "$(stat -c %s "$orca_log")" != "$size" ] || break
    size=$(stat -c %s "$orca_log")
  done
}

# Orca's flat review from the top, line by line (KP_8 for the first, then
# KP_9), until every text (| between them) has been said or the lines run
# out. Prints what was said.
review_screen() {
  local wanted=$1 before said="" _
  before=$(spoken | wc -l)
  settled_press "key Insert+KP_Home"
  settled_press "key KP_Up"
  for _ in $(seq 15); do
    said=$(said_since "$before" | tr '\n' '|')
    all_heard "$said" "$wanted" && break
    settled_press "key KP_Page_Up"
  done
  echo "$said"
}

# Through flat review, to the item that says TEXT, and a click on it (KP_/).
review_click() {
  local text=$1 before said _
  before=$(spoken | wc -l)
  settled_press "key Insert+KP_Home"
  for _ in $(seq 30); do
    said=$(said_since "$before" | tail -n 1)
    [[ $said == *"$text"* ]] && break
    settled_press "key KP_Right"
  done
  [[ $said == *"$text"* ]] || { check_failed "review finds \"$text\"; Orca said: $(said_since "$before" | tr '\n' '|')"; return 0; }
  settled_press "key KP_Divide"
}

# One step: xdotool commands and review clicks ("click TEXT"), ";" between them.
take_step() {
  local action
  IFS=';' read -ra actions <<<"$1"
  for action in "${actions[@]}"; do
    case $action in
      click\ *) review_click "${action#click }" ;;
      *) settled_press "$action" ;;
    esac
  done
}

# The error lines in the window's words: the run of wrong answers gives these.
error_lines=(
  '1: U drukte niet op Enter'
  '4 U typte: "x" in plaats van: "Computer"'
  '5 U typte: "" in plaats van: "Múlvik Târendo"'
  '6 U had in het bovenste vakje moeten typen'
  '7 U had "Vogel" moeten kiezen'
  '8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit'
  '9 U typte: "Haal de vauten uit deze sin" in plaats van: "Haal de fouten uit deze zin"'
)

# Each row: a screen's name; the keys that lead there; what is to be heard on
# it (| between the texts); what review finds on it, from what the screen
# shows ("" where the run does not review it).
run1=(
  "intro||Vaardigheidstest frame|Klik hier om te starten|Logo|Beste cursist|Klik hier om te starten"
  "check-1|key Return|Druk nu op de Entertoets|Logo|Druk nu op de Entertoets"
  "check-2|key Return|Druk op de spatiebalk.|Logo|Druk op de spatiebalk."
  "check-3|key space|Druk op de Backspacetoets.|Logo|Druk op de Backspacetoets."
  "check-4|key BackSpace|Typ in onderstaand vakje het woord|Computer, met een hoofdletter C|Als u klaar bent drukt u op Enter|Logo|Typ in onderstaand vakje het woord|Computer|Als u klaar bent drukt u op Enter"
  "check-5|type Computer;key Return|Typ nu de woorden|Múlvik met een hoofdletter M en een u met accent aigu|Als u klaar bent drukt u op Enter|Logo|Typ nu de woorden|Múlvik Târendo|Als u klaar bent drukt u op Enter"
  "check-6|type Múlvik Târendo;key Return|Typ nu in het bovenste vakje het woord|VonkaDrel|Als u klaar bent drukt u op Enter|Logo|Typ nu in het bovenste vakje het woord|VonkaDrel|Als u klaar bent drukt u op Enter"
  "check-7|key shift+Tab;type VonkaDrel;key Return|Maak de juiste keus: Een mus is een ?|Klaar|Logo|Maak de juiste keus: Een mus is een ?|Zoogdier|Vogel|Reptiel|Annuleren|Klaar"
  "check-8|click Vogel;click Klaar|Corrigeer de onderstaande keuzevakjes,|door ze aan te vinken of juist uit te vinken.|Logo|Corrigeer de onderstaande keuzevakjes,|door ze aan te vinken of juist uit te vinken.|Dit vakje moet aangevinkt zijn|Dit vakje moet uitgevinkt zijn|OK"
  "check-9|key Tab;key space;key Tab;key Tab;key Tab;key Tab;key space;key Tab;key Return|Haal de fouten uit deze zin|Haal de vauten uit deze sin|Druk op Enter als u klaar bent|Logo|Haal de fouten uit deze zin|Haal de vauten uit deze sin|Druk op Enter als u klaar bent"
  "check-9-tab|key Tab|Haal de fouten uit deze zin|Haal de vauten uit deze sin|Druk op Enter als u klaar bent"
  "result|key ctrl+a;type Haal de fouten uit deze zin;key Return|Het eindresultaat:|Het aantal fouten bedraagt: 0|De test is gedaan in:| sec|Logo|Het eindresultaat:|Het aantal fouten bedraagt:|0|De test is gedaan in:|Bekijk de fouten"
  "result-tab|key Tab|Het aantal fouten bedraagt: 0|Bekijk de fouten|"
)
run2_heard=(
  "intro||"
  "check-1|key Return|Druk nu op de Entertoets"
  "check-2|key a|Druk op de spatiebalk."
  "check-3|key space|Druk op de Backspacetoets."
  "check-4|key BackSpace|Typ in onderstaand vakje het woord|Computer, met een hoofdletter C|Als u klaar bent drukt u op Enter"
  "check-5|type x;key Return|Typ nu de woorden|Als u klaar bent drukt u op Enter"
  "check-6|key Return|Typ nu in het bovenste vakje het woord|VonkaDrel|Als u klaar bent drukt u op Enter"
  "check-7|key Return|Maak de juiste keus: Een mus is een ?|Klaar"
  "check-8|key Return|Corrigeer de onderstaande keuzevakjes,|door ze aan te vinken of juist uit te vinken."
  "check-9|key shift+Tab;key Return|Haal de fouten uit deze zin|Haal de vauten uit deze sin|Druk op Enter als u klaar bent"
  "result|key Tab;key Return|Het eindresultaat:|Het aantal fouten bedraagt: 7|De test is gedaan in:| sec"
  "error-list|key Tab;key Return|Overzicht van de fouten"
)

# The part of Orca's log from line FROM on that reports an error, but for the
# speech server this test keeps from it (Orca tries again for each program).
# Later Orcas follow the failed connection with a traceback of their own: its
# "No speech server for factory" line and the source line that raised it.
orca_errors() {
  tail -n +"$1" "$orca_log" | grep -E "ERROR|SPEECH: bad content" |
    grep -vF -e "ERROR: Speech Dispatcher service failed to connect" \
      -e "ERROR: No speech server for factory: " || true
}

# Goes through ROWS (name|keys|heard...|Logo|reviewed...): the review part of a
# row starts at its "Logo", the first control every screen shows.
walk() {
  local row name keys rest heard reviewed before said failures=$CHECK_FAILURES _
  for row in "$@"; do
    name=${row%%|*}
    rest=${row#*|}
    keys=${rest%%|*}
    rest=${rest#*|}
    heard=${rest%%|Logo|*}
    reviewed=""
    [[ $rest != *"|Logo|"* ]] || reviewed="Logo|${rest#*|Logo|}"
    heard=${heard%|}
    # The first screen: all Orca has said in this run.
    before=0
    [ -z "$keys" ] || { before=$(spoken | wc -l); take_step "$keys"; }
    said=""
    if [ -n "$heard" ]; then
      # Orca speaks once the events have reached it: wait until it has said
      # it all, or for 20 seconds, whichever comes first.
      for _ in $(seq 100); do
        said=$(said_since "$before" | tr '\n' ' ')
        all_heard "$said" "$heard" && break
        sleep 0.2
      done
      expect_equal "run $run, screen $name: spoken with its question" \
        "$(all_heard "$said" "$heard" && echo yes || echo "no, Orca said: $said")" yes
    fi
    if [ -n "$reviewed" ]; then
      said=$(review_screen "$reviewed")
      expect_equal "run $run, screen $name: review finds what it shows" \
        "$(all_heard "$said" "$reviewed" && echo yes || echo "no, review said: $said")" yes
    fi
    if [ "$CHECK_FAILURES" -ne "$failures" ]; then
      _running "$orca_pid" || check_failed "Orca has ended: $(tail -n 20 "$SMOKE_TMP/orca.out")"
      echo "the end of Orca's log:" >&2
      tail -n 15 "$orca_log" >&2
      return 1
    fi
  done
}

# Both switches of the accessibility bus, as a desktop sets them when a
# screen reader starts and stops.
screen_reader_switch() {
  local switch
  for switch in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:$switch "variant:boolean:$1" >/dev/null
  done
}

start_xvfb
start_accessibility_bus "$runtime"

run=1
start_orca
start_program "$program"
wait_window "Vaardigheidstest"
first_line=$(wc -l <"$orca_log")
if walk "${run1[@]}"; then
  expect_equal "run 1: Orca's log has no error line" "$(orca_errors "$first_line")" ""
fi
close_window_and_expect_status "$WINDOW_ID" 0 5
stop_orca

# As on a desktop where nobody needs a screen reader yet: the switches are
# off when the program starts, and go on when Orca is started.
run=2
screen_reader_switch false
start_program "$program"
wait_window "Vaardigheidstest"
screen_reader_switch true
start_orca
first_line=$(wc -l <"$orca_log")
if walk "${run2_heard[@]}"; then
  # Each error line is an item of its own: review reads it whole.
  before=$(spoken | wc -l)
  review_screen "$(IFS='|'; echo "${error_lines[*]}")" >/dev/null
  for line in "${error_lines[@]}"; do
    expect_equal "run 2, error list: review reads the line whole, on its own: $line" \
      "$(said_since "$before" | grep -cxF "$line" | sed 's/^[1-9][0-9]*$/yes/')" yes
  done
  expect_equal "run 2: Orca's log has no error line" "$(orca_errors "$first_line")" ""
fi
close_window_and_expect_status "$WINDOW_ID" 0 5
stop_orca
_stop_child "$LAUNCHER_PID"
LAUNCHER_PID=""
smoke_result
