#!/usr/bin/env bash
# The installer (setup.exe) over another version of itself under Wine:
#   a later version    replaces the earlier one: afterwards exactly the later
#                      version's files, nothing the earlier one had and the
#                      later one does not ship (a folder, here);
#   the same version   again: what went missing is back;
#   an earlier version is refused, silently with status 2 and interactively
#                      with a Dutch message that says what to do, and
#                      changes nothing.
# The later version is this build's folder with one folder fewer, one file
# more and one file changed, packed by the same build-setup.sh.
#
# usage: setup_versions_test.sh SETUP.exe PROGRAM_FOLDER VERSION
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 3 ] || { echo "usage: $0 SETUP.exe PROGRAM_FOLDER VERSION" >&2; exit 2; }
setup=$1 folder=$2 version=$3
[ -n "${WINE_DIALOG_PROBE:-}" ] || { echo "SKIP: WINE_DIALOG_PROBE is not set" >&2; exit 77; }
wine_test_init
title=Vaardigheidstest
installed="$WINEPREFIX/drive_c/Program Files/Vaardigheidstest"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaardigheidstest'

make_later_folder "$folder" "$version"
later_setup=$WINE_TMP/later/Vaardigheidstest-$later_version-setup.exe
"$here/../../packaging/windows/build-setup.sh" "$later" "$later_version" "$later_setup" >"$WINE_TMP/nsis.log" 2>&1 ||
  wine_fail "the later version's installer was not built: $(cat "$WINE_TMP/nsis.log")"

# Every file and folder, with what is in each file.
tree_of() {
  (cd "$1" 2>/dev/null && find . ! -name . ! -name Uninstall.exe | LC_ALL=C sort | while IFS= read -r path; do
     if [ -f "$path" ]; then echo "$path $(md5sum <"$path" | cut -c1-32)"; else echo "$path/"; fi
   done) || true
}
installed_version() {
  wine reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | sed -n 's/^ *DisplayVersion *REG_SZ *//p'
}
expect_installed() {
  local what=$1 from=$2 want_version=$3
  expect_equal "$what: files and folders" "$(tree_of "$installed")" "$(tree_of "$from")"
  expect_equal "$what: its uninstaller" "$([ -f "$installed/Uninstall.exe" ] && echo present)" present
  expect_equal "$what: version in Apps & features" "$(installed_version)" "$want_version"
}
setup_status() {
  local status=0
  wine "$1" /S >"$WINE_TMP/setup.log" 2>&1 || status=$?
  echo "$status"
}

[ ! -e "$installed" ] || wine_fail "$installed is there before the installer ran"
expect_equal "$version installed: status" "$(setup_status "$setup")" 0
expect_installed "$version installed" "$folder" "$version"
expect_equal "$later_version over $version: status" "$(setup_status "$later_setup")" 0
expect_installed "upgraded to $later_version" "$later" "$later_version"

rm -f "$installed/NIEUW.txt"
expect_equal "$later_version over itself: status" "$(setup_status "$later_setup")" 0
expect_installed "$later_version installed again" "$later" "$later_version"

before=$(find "$installed" -printf '%p %s %C@\n' | LC_ALL=C sort)
expect_equal "$version over $later_version, silently: status" "$(setup_status "$setup")" 2
answer_message_box "$version over $later_version" "$title" \
  "Er staat al een nieuwere versie van Vaardigheidstest op deze computer ($later_version). Wilt u deze oudere versie installeren, verwijder dan eerst de nieuwere." \
  ok "$setup"
expect_equal "$version over $later_version: status" "$BOX_STATUS" 2
expect_equal "files after the refused downgrades" "$(find "$installed" -printf '%p %s %C@\n' | LC_ALL=C sort)" "$before"
expect_installed "after the refused downgrades" "$later" "$later_version"

uninstall=$(wine reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$uninstall" >"$WINE_TMP/uninstall.cmd"
wine cmd /c "$(winepath -w "$WINE_TMP/uninstall.cmd")" >"$WINE_TMP/uninstall.log" 2>&1 ||
  wine_fail "the quiet uninstall failed: $(cat "$WINE_TMP/uninstall.log")"
expect_equal "left under Program Files after removing $later_version" "$(find "$installed" 2>/dev/null || true)" ""
wine_result
