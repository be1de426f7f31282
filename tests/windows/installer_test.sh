#!/usr/bin/env bash
# The installer under Wine: `setup.exe /S` puts the program's folder under
# Program Files, a Start-menu shortcut for every user that starts the program
# in that folder, and an entry in Apps & features with the installed size;
# the installed program starts and shows its window; while it runs, the
# uninstaller (plain "Uninstall.exe /S" too) and the installer refuse,
# silently with status 2, and interactively ask to close it, changing
# nothing; the entry's quiet uninstall command takes every file, the folder,
# the shortcut and the entry away before it returns. Both programs say in
# their file details what they are, in Dutch, and are DPI-aware.
#
# usage: installer_test.sh SETUP.exe PROGRAM_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 2 ] || { echo "usage: $0 SETUP.exe PROGRAM_FOLDER" >&2; exit 2; }
setup=$1 folder=$2
[ -n "${WINE_DIALOG_PROBE:-}" ] || { echo "SKIP: WINE_DIALOG_PROBE is not set" >&2; exit 77; }
wine_test_init
title=Vaardigheidstest
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Vaardigheidstest"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vaardigheidstest.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaardigheidstest'

[ ! -e "$installed" ] || wine_fail "$installed is there before the installer ran"
wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || wine_fail "setup.exe /S failed: $(cat "$WINE_TMP/setup.log")"

expected_files=$( (cd "$folder" && find . -type f; echo ./Uninstall.exe) | sort)
installed_files=$( (cd "$installed" 2>/dev/null && find . -type f) | sort || true)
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
expect_equal "Apps & features quiet uninstall" "$uninstall" \
  'cmd.exe /d /s /c "copy /y "C:\Program Files\Vaardigheidstest\Uninstall.exe" "%TEMP%\Vaardigheidstest-verwijderen.exe" >nul && "%TEMP%\Vaardigheidstest-verwijderen.exe" /S _?=C:\Program Files\Vaardigheidstest"'
expect_equal "Apps & features help link" "$(sed -n 's/^ *HelpLink *REG_SZ *//p' "$WINE_TMP/entry.txt")" \
  https://vaardigheidstest.nl/handleiding
expect_equal "Apps & features information link" "$(sed -n 's/^ *URLInfoAbout *REG_SZ *//p' "$WINE_TMP/entry.txt")" \
  https://vaardigheidstest.nl/

# The details Explorer and the administrator prompt show, as binutils reads
# them from the file; the manifest that makes it sharp at every scale.
details_of() {
  local file=$1 what=$2 description=$3
  x86_64-w64-mingw32-windres --input "$file" --output-format rc >"$WINE_TMP/details.rc" 2>/dev/null || true
  expect_equal "$what: description" "$(sed -n 's/^ *VALUE "FileDescription", "\(.*\)"$/\1/p' "$WINE_TMP/details.rc")" "$description"
  expect_equal "$what: copyright" "$(sed -n 's/^ *VALUE "LegalCopyright", "\(.*\)"$/\1/p' "$WINE_TMP/details.rc")" \
    "Copyright (c) 2026 de auteurs van Vaardigheidstest"
  expect_equal "$what: language of its details" "$(sed -n 's/^ *VALUE "Translation", \(.*\)$/\1/p' "$WINE_TMP/details.rc")" "0x413, 1200"
  expect_equal "$what: DPI-aware" "$(LC_ALL=C grep -a -o '<dpiAware[^>]*>[^<]*</dpiAware>' "$file" | sed 's/<[^>]*>//g')" true
}
details_of "$setup" setup.exe "Installatieprogramma van Vaardigheidstest"
details_of "$installed/Uninstall.exe" Uninstall.exe "Verwijderprogramma van Vaardigheidstest"
# Apps & features shows the size in KB.
installed_bytes=$(find "$installed" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
estimated=$(sed -n 's/^ *EstimatedSize *REG_DWORD *//p' "$WINE_TMP/entry.txt")
expect_equal "Apps & features size (KB)" "$((${estimated:-0}))" "$(( (installed_bytes + 1023) / 1024 ))"

# A command line as a deployment script runs it: from a batch file, whose
# cmd waits for it and ends with its status.
run_command() {
  printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$WINE_TMP/command.cmd"
  wine cmd /c "$(winepath -w "$WINE_TMP/command.cmd")" >"$WINE_TMP/command.log" 2>&1
}

# What a refused installer or uninstaller must leave as it was: every file
# (its change time, which any write moves), the shortcut, the entry.
installed_state() {
  find "$installed" "$shortcut" -printf '%p %s %C@\n' 2>/dev/null | LC_ALL=C sort
  wine reg query "$key" 2>/dev/null | tr -d '\r'
}

start_windows_program "$installed/Vaardigheidstest.exe"
wait_program_window "$title"
grab_client "$title" "$WINE_TMP/installed.png"
echo "ok: the installed program shows its window"

# With the program open.
before=$(installed_state)
status=0
run_command "$uninstall" || status=$?
expect_equal "quiet uninstall while the program runs: status" "$status" 2
status=0
run_command '"C:\Program Files\Vaardigheidstest\Uninstall.exe" /S' || status=$?
expect_equal "plain Uninstall.exe /S while the program runs: status" "$status" 2
status=0
wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || status=$?
expect_equal "setup.exe /S while the program runs: status" "$status" 2
answer_message_box "uninstaller while the program runs" "$title" \
  "Vaardigheidstest is nog geopend. Sluit het programma en probeer het daarna opnieuw, of stop het verwijderen." \
  cancel "$installed/Uninstall.exe"
expect_equal "uninstaller while the program runs, stopped: status" "$BOX_STATUS" 2
answer_message_box "setup.exe while the program runs" "$title" \
  "Vaardigheidstest is nog geopend. Sluit het programma en probeer het daarna opnieuw, of stop de installatie." \
  cancel "$setup"
expect_equal "setup.exe while the program runs, Cancel: status" "$BOX_STATUS" 2
expect_equal "files, shortcut and entry after the refusals" "$(installed_state)" "$before"
close_and_expect_status "$title" 0

# Done the moment it returns; its copy in %TEMP% goes at the next restart.
run_command "$uninstall" || wine_fail "the quiet uninstall failed: $(cat "$WINE_TMP/command.log")"
left=$( (cd "$drive_c" && find "Program Files/Vaardigheidstest" 2>/dev/null) || true)
expect_equal "left under Program Files when the quiet uninstall returns" "$left" ""
pending=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null | tr -d '\r')
expect_equal "the uninstaller's copy in %TEMP%" \
  "$(grep -q -i 'Temp\\Vaardigheidstest-verwijderen\.exe' <<<"$pending" && echo "removed at the next restart")" \
  "removed at the next restart"
expect_equal "Start-menu shortcut after uninstalling" "$([ -e "$shortcut" ] && echo present || echo gone)" gone
if wine reg query "$key" >/dev/null 2>&1; then
  expect_equal "Apps & features entry after uninstalling" present gone
else
  echo "ok: Apps & features entry gone"
fi
wine_result
