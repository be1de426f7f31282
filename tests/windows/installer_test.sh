#!/usr/bin/env bash
# The installer under Wine: `setup.exe /S` puts the program's folder under
# Program Files, a Start-menu shortcut for every user that starts the program
# in that folder, and an entry in Apps & features; the installed program
# starts and shows its window; the uninstaller (/S) takes every file, the
# folder, the shortcut and the entry away again.
#
# usage: installer_test.sh SETUP.exe PROGRAM_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 2 ] || { echo "usage: $0 SETUP.exe PROGRAM_FOLDER" >&2; exit 2; }
setup=$1 folder=$2
wine_test_init
title=Vaardigheidstest
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Vaardigheidstest"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vaardigheidstest.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaardigheidstest'

[ ! -e "$installed" ] || wine_fail "$installed is there before the installer ran"
wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || wine_fail "setup.exe /S failed: $(cat "$WINE_TMP/setup.log")"

expected_files=$( (cd "$folder" && find . -type f; echo ./Uninstall.exe) | sort)
installed_files=$( (cd "$installed" 2>/dev/null && find . -type f || true) | sort)
expect_equal "files installed" "$installed_files" "$expected_files"
for file in $(cd "$folder" && find . -type f); do
  cmp -s "$folder/$file" "$installed/$file" || expect_equal "installed $file" differs "the same as in the folder"
done
expect_equal "Start-menu shortcut" "$([ -f "$shortcut" ] && echo present)" present
# What the shortcut says, read from the file as Explorer reads it.
python3 "$here/read_shortcut.py" "$shortcut" >"$WINE_TMP/shortcut" 2>&1 || true
expect_equal "shortcut's target" "$(sed -n 's/^target=//p' "$WINE_TMP/shortcut")" \
  'C:\Program Files\Vaardigheidstest\Vaardigheidstest.exe'
expect_equal "shortcut's \"Start in\" folder" "$(sed -n 's/^working_dir=//p' "$WINE_TMP/shortcut")" \
  'C:\Program Files\Vaardigheidstest'
wine reg query "$key" >"$WINE_TMP/entry" 2>&1 || true
tr -d '\r' <"$WINE_TMP/entry" >"$WINE_TMP/entry.txt"
display_name=$(sed -n 's/^ *DisplayName *REG_SZ *//p' "$WINE_TMP/entry.txt")
uninstall=$(sed -n 's/^ *QuietUninstallString *REG_SZ *//p' "$WINE_TMP/entry.txt")
expect_equal "Apps & features name" "$display_name" Vaardigheidstest
expect_equal "Apps & features version" "$(sed -n 's/^ *DisplayVersion *REG_SZ *//p' "$WINE_TMP/entry.txt")" \
  "$(basename "$setup" | sed 's/^Vaardigheidstest-\(.*\)-setup\.exe$/\1/')"
expect_equal "Apps & features quiet uninstall" "$uninstall" '"C:\Program Files\Vaardigheidstest\Uninstall.exe" /S'

start_windows_program "$installed/Vaardigheidstest.exe"
wait_program_window "$title"
grab_client "$title" "$WINE_TMP/installed.png"
echo "ok: the installed program shows its window"
close_and_expect_status "$title" 0

nsis_uninstall "$installed" >"$WINE_TMP/uninstall.log" 2>&1 || wine_fail "Uninstall.exe /S failed"
left=$( (cd "$drive_c" && find "Program Files/Vaardigheidstest" 2>/dev/null) || true)
expect_equal "left under Program Files after uninstalling" "$left" ""
expect_equal "Start-menu shortcut after uninstalling" "$([ -e "$shortcut" ] && echo present || echo gone)" gone
if wine reg query "$key" >/dev/null 2>&1; then
  expect_equal "Apps & features entry after uninstalling" present gone
else
  echo "ok: Apps & features entry gone"
fi
wine_result
