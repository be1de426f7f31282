#!/usr/bin/env bash
# The window's font under Wine, wherever the program is started from. The
# prefix has no Tahoma of its own, so the program must load the copy shipped
# next to it: from the zip's folder on C: and on Z:, and as installed (by its
# Start-menu shortcut too), each started with the current folder on C: and on
# Z:. Each time the window must be 620 x 579 (the density rule measured Tahoma's
# "0" at 13 px) and look exactly as it does where the system itself has
# Tahoma.
#
# usage: window_font_test.sh ZIP SETUP.exe
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 2 ] || { echo "usage: $0 ZIP SETUP.exe" >&2; exit 2; }
zip=$1 setup=$2
wine_test_init
title=Vaardigheidstest
drive_c="$WINEPREFIX/drive_c"
system_fonts="$drive_c/windows/Fonts"
on_c="$drive_c/vaardigheidstest-zip"
installed="$drive_c/Program Files/Vaardigheidstest"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Vaardigheidstest.lnk'
uninstall() {
  [ -e "$installed/Uninstall.exe" ] || return 0
  nsis_uninstall "$installed" >/dev/null 2>&1 || true
}
cleanup_font_test() {
  local status=$?
  rm -rf "$on_c" "$system_fonts/tahoma.ttf"
  uninstall
  (exit "$status")
  wine_cleanup
}
trap cleanup_font_test EXIT

# The program in the prefix as Windows without Tahoma has it.
[ -z "$(find "$system_fonts" -iname 'tahoma*' 2>/dev/null)" ] || wine_fail "the prefix has a Tahoma in C:\\windows\\Fonts"
# Wine 10 gives GDI a Tahoma of its own, which no prefix setting hides: there
# the starts below are still checked, but they cannot show the program's own
# copy standing in for a missing one. Wine 8 has none, as a Windows without
# Tahoma.
wine_major=$(wine --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')
system_tahoma=$(winprobe font Tahoma | sed -n 's/^installed=//p')
if [ "${wine_major:-0}" -ge 10 ] && [ "$system_tahoma" = yes ]; then
  echo "note: $(wine --version) has a Tahoma of its own; the program's copy is not what it draws with here"
else
  expect_equal "Tahoma known to the system's GDI before the program runs" "$system_tahoma" no
fi

unzip -q "$zip" -d "$WINE_TMP/zip"
# Nothing in the program names a Linux folder (a font's path, say), in its
# narrow or its wide strings: on Windows such a path resolves only by accident.
exe="$WINE_TMP/zip/Vaardigheidstest/Vaardigheidstest.exe"
linux_paths=$( (strings -a "$exe"; strings -a -e l "$exe") | grep -E '(^|[^A-Za-z0-9])/(usr|var|home|tmp|opt|etc)/' | sort -u || true)
expect_equal "Linux folders named in Vaardigheidstest.exe" "$linux_paths" ""
mkdir -p "$on_c"
unzip -q "$zip" -d "$on_c"
wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || wine_fail "setup.exe /S failed: $(cat "$WINE_TMP/setup.log")"
# Started by its Start-menu shortcut: its target, in its "Start in" folder, as
# Explorer starts it.
python3 "$here/read_shortcut.py" "$(winepath -u "$shortcut")" >"$WINE_TMP/shortcut"
shortcut_target=$(winepath -u "$(sed -n 's/^target=//p' "$WINE_TMP/shortcut")")
shortcut_folder=$(winepath -u "$(sed -n 's/^working_dir=//p' "$WINE_TMP/shortcut")")

# Starts the program with the current folder given (a Linux folder: Wine
# makes it C:\... inside the prefix's drive_c, Z:\... elsewhere) and saves
# its intro screen in FILE; WIDTH and HEIGHT are its client size.
intro_screen() {
  local current=$1 file=$2 previous=$PWD
  shift 2
  cd "$current"
  start_windows_program "$@"
  cd "$previous"
  wait_program_window "$title"
  read -r _ _ WIDTH HEIGHT <<<"$(winprobe geometry "$title" | sed -n 's/^client=//p')"
  grab_client "$title" "$file"
  close_and_expect_status "$title" 0 >/dev/null
}

# name | current folder | program | how Wine starts it
starts=(
  "zip's folder on Z:, started from Z:|/|$WINE_TMP/zip/Vaardigheidstest/Vaardigheidstest.exe|"
  "zip's folder on Z:, started from C:|$drive_c|$WINE_TMP/zip/Vaardigheidstest/Vaardigheidstest.exe|"
  "zip's folder on C:, started from C:|$drive_c|$on_c/Vaardigheidstest/Vaardigheidstest.exe|"
  "zip's folder on C:, started from Z:|/|$on_c/Vaardigheidstest/Vaardigheidstest.exe|"
  "installed, started from C:|$drive_c|$installed/Vaardigheidstest.exe|"
  "installed, started from Z:|/|$installed/Vaardigheidstest.exe|"
  "installed, by its Start-menu shortcut|$shortcut_folder|$shortcut_target|"
)
for index in "${!starts[@]}"; do
  IFS='|' read -r name current program how <<<"${starts[$index]}"
  # shellcheck disable=SC2086  # how: the words for wine, if any
  intro_screen "$current" "$WINE_TMP/start-$index.png" "$program" $how
  expect_equal "client size, $name" "${WIDTH}x${HEIGHT}" 620x579
done

# The same intro screen where the system has Tahoma itself: the font the
# program draws in must be that one.
cp "$(cd "$WINE_TMP/zip/Vaardigheidstest" && pwd)/tahoma.ttf" "$system_fonts/tahoma.ttf"
expect_equal "Tahoma known to the system's GDI once it is in C:\\windows\\Fonts" \
  "$(winprobe font Tahoma | sed -n 's/^installed=//p')" yes
intro_screen / "$WINE_TMP/system-tahoma.png" "$WINE_TMP/zip/Vaardigheidstest/Vaardigheidstest.exe"
expect_equal "client size with the system's own Tahoma" "${WIDTH}x${HEIGHT}" 620x579
rm -f "$system_fonts/tahoma.ttf"
uninstall
for index in "${!starts[@]}"; do
  IFS='|' read -r name _ <<<"${starts[$index]}"
  differ=$(compare -metric AE "$WINE_TMP/system-tahoma.png" "$WINE_TMP/start-$index.png" null: 2>&1 || true)
  # A text area's cursor blinks: that many pixels may differ, no more.
  if [ "${differ%%.*}" -le 30 ] 2>/dev/null; then
    echo "ok: $name: the intro screen as with the system's Tahoma ($differ pixels differ)"
  else
    expect_equal "pixels of the intro screen that differ from the system's Tahoma, $name" "$differ" "at most 30"
  fi
done
wine_result
