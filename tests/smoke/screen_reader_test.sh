#!/usr/bin/env bash
# A whole run with a screen reader listening: Debian's Orca, with no sound,
# writing what it says to its debug log (on a terminal of its own, through
# script(1), so that each line is written as it comes, not when a buffer fills). On each of the twelve screens what it
# says after the keys that led there must hold the screen's question, in the
# window's own words (the result screen's heading, count and time in the order
# they are seen). Runs inside a session bus of its own, with the
# accessibility bus on it, as accessibility_test.sh does.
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
if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
  VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
smoke_init "$2"
orca_pid=""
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

# The keys that lead from one screen to the next (as close_on_each_screen.sh),
# and what is to be heard on the screen they lead to, "|" between the texts.
names=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
steps=("" "key Return" "key a" "key space" "key BackSpace" "type x;key Return" "key Return" "key Return"
       "key Return" "key shift+Tab;key Return" "key Tab;key Return" "key Tab;key Return")
heard=(
  "Vaardigheidstest frame|Klik hier om te starten"
  "Druk nu op de Entertoets"
  "Druk op de spatiebalk."
  "Druk op de Backspacetoets."
  "Typ in onderstaand vakje het woord|Computer|Als u klaar bent drukt u op Enter"
  "Typ nu de woorden|Múlvik Târendo|Als u klaar bent drukt u op Enter"
  "Typ nu in het bovenste vakje het woord|VonkaDrel|Als u klaar bent drukt u op Enter"
  "Maak de juiste keus: Een mus is een ?|Klaar"
  "Corrigeer de onderstaande keuzevakjes,|door ze aan te vinken of juist uit te vinken."
  "Haal de fouten uit deze zin|Druk op Enter als u klaar bent"
  "Het eindresultaat: Het aantal fouten bedraagt: 7 De test is gedaan in: | sec"
  '1: U drukte niet op Enter|4 U typte: "x" in plaats van: "Computer"|5 U typte: "" in plaats van: "Múlvik Târendo"|6 U had in het bovenste vakje moeten typen|7 U had "Vogel" moeten kiezen|8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit|9 U typte: "Haal de vauten uit deze sin" in plaats van: "Haal de fouten uit deze zin"'
)

# What Orca has said, one utterance a line, runs of white space as one space.
spoken() {
  /usr/bin/python3 - "$SMOKE_TMP/orca.log" <<'EOF'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for said in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", log, re.S):
    print(" ".join(said.split()))
EOF
}

# Whether every text of the screen (| between them) is in what was said.
all_heard() {
  local said=$1 text
  IFS='|' read -ra texts <<<"$2"
  for text in "${texts[@]}"; do
    [[ $said == *"$text"* ]] || return 1
  done
}

# Types a step's keys at a person's pace: each once Orca has done with the one
# before (its log has not grown for half a second, or after 10 seconds).
# Keys sent all at once would move the focus faster than Orca follows it.
type_step() {
  local action size _
  IFS=';' read -ra actions <<<"$1"
  for action in "${actions[@]}"; do
    press "$action"
    size=-1
    for _ in $(seq 20); do
      sleep 0.5
      [ "$(stat -c %s "$SMOKE_TMP/orca.log")" != "$size" ] || break
      size=$(stat -c %s "$SMOKE_TMP/orca.log")
    done
  done
}

start_xvfb
start_accessibility_bus "$runtime"
# Orca's role names in English; its settings only in memory, for this run.
# Orca looks for other Orcas of the same user on the whole machine (pgrep),
# refuses to start beside one, and with --replace kills it: the screen reader
# of whoever runs the tests, or this test running in another root at the same
# time. Its own pgrep here finds none.
mkdir "$SMOKE_TMP/bin"
printf '#!/bin/sh\nexit 1\n' >"$SMOKE_TMP/bin/pgrep"
chmod +x "$SMOKE_TMP/bin/pgrep"
PATH=$SMOKE_TMP/bin:$PATH LC_ALL=C.UTF-8 HOME=$SMOKE_TMP/home GSETTINGS_BACKEND=memory \
  script -qfec "orca -u $SMOKE_TMP/orca-settings --debug-file /dev/stdout" "$SMOKE_TMP/orca.log" \
  </dev/null >"$SMOKE_TMP/orca.out" 2>&1 &
orca_pid=$!
for _ in $(seq 200); do
  [ -s "$SMOKE_TMP/orca.log" ] && grep -q "SPEECH OUTPUT" "$SMOKE_TMP/orca.log" && break
  _running "$orca_pid" || smoke_fail "Orca ended: $(cat "$SMOKE_TMP/orca.out")"
  sleep 0.1
done
grep -q "SPEECH OUTPUT" "$SMOKE_TMP/orca.log" || smoke_fail "Orca said nothing: $(tail -n 20 "$SMOKE_TMP/orca.out" "$SMOKE_TMP/orca.log")"
echo "ok: Orca is listening"

before=$(spoken | wc -l)
start_program "$program"
wait_window "Vaardigheidstest"
for index in "${!names[@]}"; do
  if [ -n "${steps[$index]}" ]; then
    before=$(spoken | wc -l)
    type_step "${steps[$index]}"
  fi
  # Orca speaks once the events have reached it: wait until it has said it
  # all, or for 20 seconds, whichever comes first.
  for _ in $(seq 100); do
    said=$(spoken | tail -n +"$((before + 1))" | tr '\n' ' ')
    all_heard "$said" "${heard[$index]}" && break
    sleep 0.2
  done
  expect_equal "screen ${names[$index]} spoken with its question" \
    "$(all_heard "$said" "${heard[$index]}" && echo yes || echo "no, Orca said: $said")" yes
  if ! all_heard "$said" "${heard[$index]}"; then
    _running "$orca_pid" || check_failed "Orca has ended: $(tail -n 20 "$SMOKE_TMP/orca.out")"
    echo "the end of Orca's log:" >&2
    tail -n 15 "$SMOKE_TMP/orca.log" >&2
    break
  fi
done
close_window_and_expect_status "$WINDOW_ID" 0 5
stop_orca
_stop_child "$LAUNCHER_PID"
smoke_result
