#!/usr/bin/env bash
# A whole run without a mistake, typed on the physical keys of a keyboard
# layout: the answers of the nine checks, the accented letters made with the
# layout's own dead keys, and "Bekijk de fouten" at the end. The list of errors
# must then be blank (each failed check would draw its line in one of the nine
# rows of Panel8), and every answer must have led to another screen.
#
# The keys are X keycodes, worked out from the layout's file in
# /usr/share/X11/xkb/symbols/ and the key names in keycodes/evdev, so what is
# typed does not depend on the program's own idea of the layout.
#
# --input-method ibus|fcitx5: the same with that input method server running
# on a session bus of its own, set to the same layout, and the program told to
# use it (QT_IM_MODULE). The participant's result must not depend on it.
# --module-list: the program told through Qt 6.7's list QT_IM_MODULES instead,
# as some desktops tell it (older Qt reads only QT_IM_MODULE: there the server
# is not used either way).
#
# --dead-keys, with an input method: a dead key then Return on check 1, a dead
# key then Backspace on check 3, "Computer", a dead key and Return on check 4.
# The key acts, the accent is dropped, so all three checks pass. The program
# must not crash, and every screen must look as it does when the same keys are
# typed with no input method (Qt's own dead keys).
#
# usage: keyboard_layouts_test.sh [--input-method ibus|fcitx5] [--module-list] [--dead-keys] LAYOUT PROGRAM PROBE
#        LAYOUT: be, de, nl or us-intl
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

usage() {
  echo "usage: $0 [--input-method ibus|fcitx5] [--module-list] [--dead-keys] be|de|nl|us-intl PROGRAM PROBE" >&2
  exit 2
}
arguments=("$@")
input_method=none
dead_keys=no
module_variable=QT_IM_MODULE
while [ $# -gt 0 ]; do
  case $1 in
    --input-method) [ $# -ge 2 ] || usage; input_method=$2; shift 2 ;;
    --module-list) module_variable=QT_IM_MODULES; shift ;;
    --dead-keys) dead_keys=yes; shift ;;
    *) break ;;
  esac
done
[ $# -eq 3 ] || usage
layout=$1
program=$2
case $input_method in
  none) ;;
  ibus) qt_im_module=ibus plugin=ibus ;;
  fcitx5) qt_im_module=fcitx plugin=fcitx5 ;;
  *) usage ;;
esac
[ "$dead_keys" = no ] || [ "$input_method" != none ] || usage

# The layout, from its symbols file: the letters of the answers that are not
# where a US keyboard has them, and the keys of dead_acute and dead_circumflex
# (LFSH+: with Shift, for the second level; RALT+: with AltGr, for the third).
declare -A moved=()
case $layout in
  us-intl)  # us(intl): <AC11> dead_acute; <AE06> 6, dead_circumflex
    xkb=(us intl) ibus_engine=xkb:us:intl:eng fcitx_engine=keyboard-us-intl
    acute=AC11 circumflex=LFSH+AE06 ;;
  be)  # be(basic), AZERTY: <AC11> ugrave, percent, dead_acute; <AD11> dead_circumflex
    xkb=(be) ibus_engine=xkb:be::nld fcitx_engine=keyboard-be
    moved=([a]=AD01 [z]=AD02 [m]=AC10)
    acute=RALT+AC11 circumflex=AD11 ;;
  nl)  # nl(basic): <AC11> dead_acute; <AD11> dead_diaeresis, dead_circumflex
    xkb=(nl) ibus_engine=xkb:nl::nld fcitx_engine=keyboard-nl
    acute=AC11 circumflex=LFSH+AD11 ;;
  de)  # de(basic), QWERTZ: <AE12> dead_acute; <TLDE> dead_circumflex
    xkb=(de) ibus_engine=xkb:de::ger fcitx_engine=keyboard-de
    moved=([z]=AD06)
    acute=AE12 circumflex=TLDE ;;
  *) usage ;;
esac
# Where the letters of the answers are on a US keyboard (symbols/latin).
declare -A us_keys=([a]=AC01 [c]=AB03 [d]=AC03 [e]=AD03 [f]=AC04 [h]=AC06 [i]=AD08 [k]=AC08 [l]=AC09
                    [m]=AB07 [n]=AB06 [o]=AD09 [p]=AD10 [r]=AD04 [t]=AD05 [u]=AD07 [v]=AB04 [z]=AB01)
key_names=/usr/share/X11/xkb/keycodes/evdev

tools=(xdotool setxkbmap /usr/bin/import /usr/bin/convert /usr/bin/compare)
case $input_method in
  ibus) tools+=(dbus-run-session ibus-daemon ibus) ;;
  fcitx5) tools+=(dbus-run-session dbus-send fcitx5) ;;
esac
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
[ -r "$key_names" ] || { echo "SKIP: $key_names is not installed" >&2; exit 77; }
if [ "$input_method" != none ]; then
  # Qt's plugin for the input method, beside the Qt library the program runs with.
  qt_gui=$(ldd "$program" | sed -n 's/^[[:space:]]*libQt6Gui\.so[^ ]* => \([^ ]*\) .*/\1/p')
  [ -n "$qt_gui" ] || { echo "FAIL: cannot find the Qt 6 GUI library of $program" >&2; exit 1; }
  plugin=$(dirname "$qt_gui")/qt6/plugins/platforminputcontexts/lib${plugin}platforminputcontextplugin.so
  [ -e "$plugin" ] || { echo "SKIP: $plugin is not installed" >&2; exit 77; }
  if [ -z "${VAARDIGHEIDSTEST_OWN_SESSION_BUS:-}" ]; then
    VAARDIGHEIDSTEST_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "${arguments[@]}"
  fi
fi
smoke_init "$3"

INPUT_METHOD_PID=""
stop_everything() {
  local status=$?
  set +e
  _stop_child "$PROGRAM_PID"
  PROGRAM_PID=""
  _stop_child "$INPUT_METHOD_PID"
  INPUT_METHOD_PID=""
  (exit "$status")
  smoke_cleanup
}
trap stop_everything EXIT

# What the input method servers write stays in this test's folder.
mkdir -m 700 "$SMOKE_TMP/runtime" "$SMOKE_TMP/home"
export XDG_RUNTIME_DIR=$SMOKE_TMP/runtime HOME=$SMOKE_TMP/home XDG_CONFIG_HOME=$SMOKE_TMP/home/.config
export XDG_CACHE_HOME=$SMOKE_TMP/home/.cache XDG_DATA_HOME=$SMOKE_TMP/home/.local/share GSETTINGS_BACKEND=memory
unset QT_IM_MODULE QT_IM_MODULES GTK_IM_MODULE XMODIFIERS

# X keycode of the key <NAME>.
keycode() {
  local code
  code=$(sed -n "s/^[[:space:]]*<$1>[[:space:]]*=[[:space:]]*\([0-9]*\);.*/\1/p" "$key_names")
  [ -n "$code" ] || smoke_fail "no key <$1> in $key_names"
  echo "$code"
}
# A chord for xdotool in keycodes: LFSH+AE06 -> 50+15.
chord() {
  local names name result=""
  IFS=+ read -ra names <<<"$1"
  for name in "${names[@]}"; do result+="${result:++}$(keycode "$name")"; done
  echo "$result"
}
RETURN=$(keycode RTRN)
SPACE=$(keycode SPCE)
BACKSPACE=$(keycode BKSP)
TAB=$(keycode TAB)
SHIFT_TAB=$(chord LFSH+TAB)
DEAD_ACUTE=$(chord "$acute")
DEAD_CIRCUMFLEX=$(chord "$circumflex")

# The chords that type TEXT on the layout, for one "xdotool key". The accented
# letters are matched as strings, so any locale of this shell will do.
chords() {
  local text=$1 char name result=()
  while [ -n "$text" ]; do
    case $text in
      ' '*) result+=("$SPACE") text=${text#?}; continue ;;
      ú*) result+=("$DEAD_ACUTE") text=u${text#ú} ;;
      â*) result+=("$DEAD_CIRCUMFLEX") text=a${text#â} ;;
    esac
    char=${text:0:1}
    text=${text:1}
    name=${moved[${char,,}]:-${us_keys[${char,,}]:-}}
    [ -n "$name" ] || smoke_fail "no key for \"$char\""
    [ "$char" = "${char,,}" ] || name=LFSH+$name
    result+=("$(chord "$name")")
  done
  echo "${result[*]}"
}

# Check 7: a click on "Vogel" (RadioButton2 at 176,161, 113 x 25 in Panel4,
# which is at 0,193), then on "Klaar" (Button2 at 376,264, 75 x 25).
click_at() {
  local x y
  read -r x y _ _ <<<"$(window_geometry "$WINDOW_ID")"
  xdotool mousemove $((x + $1)) $((y + $2)) click 1
}
choose_bird() {
  click_at $((176 + 113 / 2)) $((193 + 161 + 25 / 2))
  click_at $((376 + 75 / 2)) $((193 + 264 + 25 / 2))
}

start_input_method() {
  local ready=no deadline=$((SECONDS + 20))
  case $input_method in
    ibus)
      ibus-daemon --panel=disable --emoji-extension=disable --config=disable >"$SMOKE_TMP/ibus.log" 2>&1 &
      INPUT_METHOD_PID=$!
      while [ "$SECONDS" -lt "$deadline" ] && _running "$INPUT_METHOD_PID"; do
        timeout 5 ibus engine "$ibus_engine" >/dev/null 2>&1 && break
        sleep 0.1
      done
      [ "$(timeout 5 ibus engine 2>&1)" = "$ibus_engine" ] && ready=yes
      ;;
    fcitx5)
      # One group, with the layout's keyboard engine only.
      mkdir -p "$XDG_CONFIG_HOME/fcitx5"
      printf '%s\n' "[Groups/0]" "Name=Default" "Default Layout=${fcitx_engine#keyboard-}" \
        "DefaultIM=$fcitx_engine" "" "[Groups/0/Items/0]" "Name=$fcitx_engine" "Layout=" "" \
        "[GroupOrder]" "0=Default" >"$XDG_CONFIG_HOME/fcitx5/profile"
      fcitx5 >"$SMOKE_TMP/fcitx5.log" 2>&1 &
      INPUT_METHOD_PID=$!
      # Only asked once its name is on the bus: a call before would have the
      # bus start a second one.
      while [ "$SECONDS" -lt "$deadline" ] && _running "$INPUT_METHOD_PID"; do
        if dbus-send --session --print-reply --reply-timeout=2000 --dest=org.freedesktop.DBus /org/freedesktop/DBus \
             org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'; then
          ready=yes
          break
        fi
        sleep 0.1
      done
      ;;
  esac
  [ "$ready" = yes ] || smoke_fail "$input_method did not start with $layout; its output:
$(cat "$SMOKE_TMP/$input_method.log")"
  echo "ok: $input_method runs, with $layout"
}

screens=(intro check-1 check-2 check-3 check-4 check-5 check-6 check-7 check-8 check-9 result error-list)

# run NAME QT_IM_MODULE ANSWER... : the answers from the intro on, each an
# xdotool step for press or the name of a function; a picture of the screen
# each leads to, which must differ clearly from the one before. The last
# screen is the error list, which must be blank.
run() {
  local name=$1 module=$2 index=1 answer picture before changed
  shift 2
  unset QT_IM_MODULE QT_IM_MODULES
  [ -z "$module" ] || export "$module_variable=$module"
  start_program "$program"
  wait_window "Vaardigheidstest"
  before="$SMOKE_TMP/$name-intro.png"
  save_screenshot "$WINDOW_ID" "$before"
  for answer in "$@"; do
    if declare -F "$answer" >/dev/null; then "$answer"; else press "$answer"; fi
    picture="$SMOKE_TMP/$name-${screens[$index]}.png"
    # A window that went away leaves no picture: then say how the program ended.
    if ! (save_screenshot "$WINDOW_ID" "$picture" "$before") 2>"$SMOKE_TMP/grab.err" || ! _running "$PROGRAM_PID"; then
      _running "$PROGRAM_PID" && smoke_fail "$name: after the answer on ${screens[index - 1]}: $(cat "$SMOKE_TMP/grab.err")"
      _reap_program
      smoke_fail "$name: the program ended with status $PROGRAM_STATUS after the answer on ${screens[index - 1]}
$(program_output)"
    fi
    changed=$(/usr/bin/compare -metric AE "$before" "$picture" null: 2>&1 || true)
    expect_equal "$name: ${screens[index - 1]} led to another screen" \
      "$([ "${changed%%.*}" -gt "$SCREEN_CHANGE_PIXELS" ] 2>/dev/null && echo yes || echo "no, $changed pixels differ")" yes
    before=$picture
    index=$((index + 1))
  done
  expect_equal "$name: keyboard layout at the end" \
    "$(setxkbmap -query | sed -n 's/^\(layout\|variant\): *//p' | paste -sd' ')" "${xkb[*]}"
  close_window_and_expect_status "$WINDOW_ID" 0 5
  # Panel8 at 0,196; its nine rows at left 32, top 30 to 270, 19 high; to the
  # window's right edge.
  expect_equal "$name: colours in the rows of the error list" \
    "$(/usr/bin/convert "$picture" -crop 588x259+32+226 +repage -format %k info:)" 1
}

start_xvfb 1280x1024
setxkbmap -layout "${xkb[0]}" -variant "${xkb[1]:-}"
[ "$input_method" = none ] || start_input_method

answers=(
  "key $RETURN"                                               # intro: the start button has the focus
  "key $RETURN"                                               # check 1
  "key $SPACE"                                                # check 2
  "key $BACKSPACE"                                            # check 3
  "key $(chords Computer) $RETURN"                            # check 4
  "key $(chords 'Múlvik Târendo') $RETURN"                    # check 5
  "key $SHIFT_TAB $(chords VonkaDrel) $RETURN"                # check 6: from the lower field up
  choose_bird                                                 # check 7
  "key $TAB $SPACE $TAB $TAB $TAB $TAB $SPACE $TAB $RETURN"   # check 8: CheckBox1 on, CheckBox5 off, OK
  "key $TAB $(chords 'Haal de fouten uit deze zin') $RETURN"  # check 9: Tab selects the sentence
  "key $TAB $RETURN"                                          # result: "Bekijk de fouten"
)

if [ "$dead_keys" = no ]; then
  run "$layout" "${qt_im_module:-}" "${answers[@]}"
else
  # A dead key, then the key that answers: the key acts, the accent is dropped.
  answers[1]="key $DEAD_ACUTE $RETURN"
  answers[3]="key $DEAD_ACUTE $BACKSPACE"
  answers[4]="key $(chords Computer) $DEAD_ACUTE $RETURN"
  run plain "" "${answers[@]}"
  run "$input_method" "$qt_im_module" "${answers[@]}"
  for screen in "${screens[@]}"; do
    [ "$screen" = result ] && continue  # shows the run's duration
    expect_equal "$screen with $input_method against no input method" \
      "$(same_screen "$SMOKE_TMP/plain-$screen.png" "$SMOKE_TMP/$input_method-$screen.png")" same
  done
fi
smoke_result
