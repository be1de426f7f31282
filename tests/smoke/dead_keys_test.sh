#!/usr/bin/env bash
# Dead keys on the real program: with the US-International layout (common on
# Dutch keyboards) a dead key and the key after it make one character, which
# Qt delivers as an input-method commit. On the key screens that character is
# a key press like any other: dead_acute e on check 1 (é) fails check 1 and
# moves on, dead_acute space on check 2 (an apostrophe) fails check 2. The run
# must look, screen for screen, like one that answered those checks with "a",
# and a dead key alone must change nothing.
#
# Under every locale the keys compose as under nl_NL.UTF-8, also where the X
# locale files list no compose table for the locale (fy_NL.UTF-8,
# li_NL.UTF-8, a name of no locale): the field of check 4 after ´ u, ^ a and
# ¨ e shows what it shows under C.UTF-8, and not plain letters. The locales are made
# for the test in a folder of its own.
#
# On the plain US layout, Ctrl+Shift+6 (Ctrl+^) and Ctrl+Shift+- (Ctrl+_)
# make the control characters 30 and 31: they fail checks 1 and 2 like the
# letters do.
#
# usage: dead_keys_test.sh PROGRAM PROBE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -eq 2 ] || { echo "usage: $0 PROGRAM PROBE" >&2; exit 2; }
program=$1
smoke_init "$2"
for tool in xdotool setxkbmap localedef /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

start_xvfb
setxkbmap -layout us -variant intl
# Dead keys are composed by Qt's own compose table, not an input method server.
unset QT_IM_MODULE GTK_IM_MODULE XMODIFIERS

# Screens after each answer; the last answers lead from check 4 to the list of
# errors, all the same in both runs.
screens=(check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)
rest=("key Return" "key Return" "key Return" "key Return" "key shift+Tab;key Return" "key Tab;key Return"
      "key Tab;key Return")

# run NAME ANSWER... : the answers from the intro on; a picture after each,
# named by the screen that answer leads to in a run that is not stopped.
run() {
  local name=$1 index=0 answer picture before
  shift
  start_program "$program"
  wait_window "Vaardigheidstest"
  before="$SMOKE_TMP/$name-intro.png"
  save_screenshot "$WINDOW_ID" "$before"
  for answer in "$@"; do
    press "$answer"
    # Each picture once the screen has changed from the one before (a dead key
    # alone changes nothing: then the wait runs out and the same screen is kept).
    picture="$SMOKE_TMP/$name-${screens[$index]}.png"
    save_screenshot "$WINDOW_ID" "$picture" "$before"
    before=$picture
    index=$((index + 1))
  done
  close_window_and_expect_status "$WINDOW_ID" 0 5
}


run letters "key Return" "key a" "key a" "key BackSpace" "${rest[@]}"
# A dead key alone on check 1 first: it composes nothing and ends nothing.
run dead-keys "key Return" "key dead_acute;key e" "key dead_acute;key space" "key BackSpace" "${rest[@]}"
run dead-key-alone "key Return" "key dead_acute"
setxkbmap -layout us
run control-characters "key Return" "key ctrl+shift+6" "key ctrl+shift+minus" "key BackSpace" "${rest[@]}"

expect_equal "pixels differing between check 1 and check 2 after dead_acute e" \
  "$([ "$(differing "$SMOKE_TMP/dead-keys-intro.png" "$SMOKE_TMP/dead-keys-check-1.png")" != 0 ] &&
     [ "$(differing "$SMOKE_TMP/dead-keys-check-1.png" "$SMOKE_TMP/dead-keys-check-2.png")" != 0 ] && echo some)" some
for screen in "${screens[@]}"; do
  [ "$screen" = result ] && continue  # shows the run's duration
  expect_equal "screen $screen against the run with letters" \
    "$(same_screen "$SMOKE_TMP/letters-$screen.png" "$SMOKE_TMP/dead-keys-$screen.png")" same
  expect_equal "screen $screen after Ctrl+^ and Ctrl+_, against the run with letters" \
    "$(same_screen "$SMOKE_TMP/letters-$screen.png" "$SMOKE_TMP/control-characters-$screen.png")" same
done
expect_equal "check 1 after a dead key alone" \
  "$(same_screen "$SMOKE_TMP/letters-check-1.png" "$SMOKE_TMP/dead-key-alone-check-2.png" | sed 's/^same$/still check 1/')" \
  "still check 1"
# The locales the table of rows names, made in a folder of the test's own.
locales="$SMOKE_TMP/locales"
mkdir -p "$locales"
for made in "fy_NL UTF-8 fy_NL.UTF-8" "li_NL UTF-8 li_NL.UTF-8" "nl_NL ISO-8859-1 nl_NL" "nl_NL UTF-8 nl_NL.UTF-8"; do
  read -r source charset name <<<"$made"
  [ -f "/usr/share/i18n/locales/$source" ] || { echo "SKIP: the locale sources are not installed (locales)" >&2; exit 77; }
  localedef -i "$source" -f "$charset" "$locales/$name" 2>"$SMOKE_TMP/localedef.log" ||
    [ -d "$locales/$name" ] || smoke_fail "localedef could not make $name: $(cat "$SMOKE_TMP/localedef.log")"
done

# typed_in_locale NAME LOCALE KEYS : the picture of check 4 after KEYS, with
# the program under LOCALE.
typed_in_locale() {
  local name=$1 locale=$2 keys=$3 before
  start_program /usr/bin/env -u LC_ALL -u LC_CTYPE -u LANGUAGE LOCPATH="$locales" LANG="$locale" "$program"
  wait_window "Vaardigheidstest"
  before="$SMOKE_TMP/$name-intro.png"
  save_screenshot "$WINDOW_ID" "$before"
  press "key Return;key a;key a;key BackSpace"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/$name-check-4.png" "$before"
  press "$keys"
  save_screenshot "$WINDOW_ID" "$SMOKE_TMP/$name-typed.png" "$SMOKE_TMP/$name-check-4.png"
  close_window_and_expect_status "$WINDOW_ID" 0 5
  expect_equal "lines about compose tables on standard error under $locale" \
    "$(grep -c -i 'compose' "$PROGRAM_LOG" || true)" 0
}

# Accents are a few pixels each: a dozen of them, to tell them from cursors.
composed="key dead_acute;key u;key dead_circumflex;key a;key dead_diaeresis;key e"
composed="$composed;$composed;$composed;$composed"
setxkbmap -layout us -variant intl
typed_in_locale composed-C.UTF-8 C.UTF-8 "$composed"
plain=${composed//key dead_acute;/}
plain=${plain//key dead_circumflex;/}
typed_in_locale plain-letters C.UTF-8 "${plain//key dead_diaeresis;/}"
expect_equal "check 4 after dead keys against plain letters, under C.UTF-8" \
  "$([ "$(same_screen "$SMOKE_TMP/composed-C.UTF-8-typed.png" "$SMOKE_TMP/plain-letters-typed.png")" != same ] && echo differs)" \
  differs
for locale in nl_NL.UTF-8 fy_NL.UTF-8 li_NL.UTF-8 nl_NL xx_XX.UTF-8; do
  typed_in_locale "composed-$locale" "$locale" "$composed"
  expect_equal "check 4 after dead keys under $locale, against C.UTF-8" \
    "$(same_screen "$SMOKE_TMP/composed-C.UTF-8-typed.png" "$SMOKE_TMP/composed-$locale-typed.png")" same
done
smoke_result
