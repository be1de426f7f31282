#!/usr/bin/env bash
# Checks that a desktop entry's StartupWMClass is the class of the window its
# program shows: starts PREFIX/bin/<Exec> on its own Xvfb server and reads the
# class part of the window's WM_CLASS, by which a taskbar puts the window with
# its menu entry.
# usage: check_startup_wm_class.sh DESKTOP_ENTRY PREFIX PROBE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DESKTOP_ENTRY PREFIX PROBE" >&2; exit 2; }
entry=$1 prefix=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../smoke/xvfb_lib.sh
source "$here/../smoke/xvfb_lib.sh"

value() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$entry"
}
startup_class=$(value StartupWMClass)
[ -n "$startup_class" ] || smoke_fail "$entry has no StartupWMClass"
program=$(value Exec)
program=$prefix/bin/${program%% *}

smoke_init "$3"
start_xvfb
start_program "$program"
wait_window Vaardigheidstest
wm_class=$(probe wm-class "$WINDOW_ID") || smoke_fail "no WM_CLASS on window $WINDOW_ID"
expect_equal "StartupWMClass of ${entry##*/} against the WM_CLASS class of ${program##*/}" \
  "$startup_class" "$(sed -n 's/^class=//p' <<<"$wm_class")"
smoke_result
