#!/usr/bin/env bash
# The MSI package under Wine, as school IT uses it:
#   msiexec /i … /qn   the program's folder under Program Files, for the whole
#                      machine, a Start-menu shortcut that starts it in its
#                      folder, an entry in Apps & features; the installed
#                      program shows its window;
#   msiexec /x … /qn   takes all of it away again: no file, folder, shortcut
#                      or registry entry of it is left;
#   the same version   packed again goes over it with the guide's repair line;
#   a later version    replaces the earlier one (one entry, only the later
#                      version's files); an earlier one is refused, with its
#                      Dutch message;
#   the entry's UninstallString (with /qn) removes the later one completely;
#   the installer  (setup.exe) and the package each refuse to go over the
#                  other, with a message, silently with an error status, and
#                  leave the other as it was;
#   its tables     Dutch (1043); the program and the DLLs with their versions,
#                  as binutils reads them from the files, and no hash;
#   a course room  never disturbed: no Restart Manager to close a running
#                  program, no restart of the PC, also when the command line
#                  asks for them (as Windows Installer's log shows the
#                  properties in force); help links in Apps & features.
#
# usage: msi_test.sh PACKAGE.msi PROGRAM_FOLDER SETUP.exe
# shellcheck disable=SC1003  # Windows' paths and registry keys end in a backslash
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE.msi PROGRAM_FOLDER SETUP.exe" >&2; exit 2; }
msi=$1 folder=$2 setup=$3
for probe in WINE_SHORTCUT_PROBE WINE_DIALOG_PROBE; do
  [ -n "${!probe:-}" ] || { echo "SKIP: $probe is not set" >&2; exit 77; }
done
wine_test_init
build_msi=$here/../../packaging/windows/build-msi.sh
icon=$here/../../resources/icon/vaardigheidstest.ico
version=$(basename "$msi" | sed -n 's/^Vaardigheidstest-\(.*\)-win64\.msi$/\1/p')
[ -n "$version" ] || wine_fail "no version in the name $(basename "$msi")"
title=Vaardigheidstest
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Vaardigheidstest"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# --- How Windows sees it --------------------------------------------------------

# Every file and folder, with what is in each file.
tree_of() {
  (cd "$1" 2>/dev/null && find . ! -name . | LC_ALL=C sort | while IFS= read -r path; do
     if [ -f "$path" ]; then echo "$path $(md5sum <"$path" | cut -c1-32)"; else echo "$path/"; fi
   done) || true
}

# The whole drive, less what Wine and Windows change on their own.
drive_snapshot() {
  (cd "$drive_c" && find . | LC_ALL=C sort |
     grep -v -E '^\./windows/(temp|Temp|Installer$)|^\./users/[^/]+/(Temp|AppData/Local/Temp)(/|$)') || true
}

reg_lines() {
  wine reg query "$@" >"$WINE_TMP/reg.out" 2>/dev/null || true
  tr -d '\r' <"$WINE_TMP/reg.out"
}

reg_value() {
  reg_lines "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The Apps & features entries of the program: one key per line.
entries() {
  local keys key
  keys=$(reg_lines "$uninstall_keys" | grep -i '^HKEY_.*\\Uninstall\\' || true)
  while IFS= read -r key; do
    [ -n "$key" ] && [ "$(reg_value "$key" DisplayName)" = "$title" ] && echo "$key"
  done <<<"$keys"
  return 0
}

count_lines() {
  if [ -z "$1" ]; then echo 0; else wc -l <<<"$1" | tr -d ' '; fi
}

# A product code the way Windows Installer writes it into its registry keys.
squashed() {
  local g=${1//[\{\}-]/} out="" i
  for i in 7 6 5 4 3 2 1 0 11 10 9 8 15 14 13 12; do out+=${g:i:1}; done
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}

# Every registry line that names the program or one of the product codes seen.
product_codes=()
registry_traces() {
  local hive pattern="vaardigheidstest" code
  for code in "${product_codes[@]}"; do pattern+="|${code//[\{\}]/}|$(squashed "$code")"; done
  for hive in HKLM HKCU; do
    wine reg export "$hive" "$WINE_TMP/$hive.reg" /y >/dev/null 2>&1 || wine_fail "reg export $hive failed"
    iconv -f UTF-16 -t UTF-8 "$WINE_TMP/$hive.reg" | tr -d '\r' | grep -i -E "$pattern" || true
  done
}

# Wine 8's msiexec puts ProgramMenuFolder in the user's profile even for a
# package for all users (a FIXME in its msi), Windows in ProgramData: the
# shortcut may be in either, but in one only.
shortcuts() {
  (cd "$drive_c" && find ProgramData/Microsoft/Windows users/*/AppData/Roaming/Microsoft/Windows \
     -path '*/Start Menu/Programs/*' -iname '*Vaardigheidstest*' 2>/dev/null | LC_ALL=C sort) || true
}

msiexec() {
  local log=$WINE_TMP/msiexec.log status=0
  wine msiexec "$@" >"$log" 2>&1 || status=$?
  return "$status"
}

# --- What it must look like ----------------------------------------------------

# Installed exactly as FOLDER, under VERSION, for the whole machine.
expect_installed() {
  local what=$1 from=$2 want_version=$3 entry code shortcut
  expect_equal "$what: files and folders under Program Files" "$(tree_of "$installed")" "$(tree_of "$from")"
  entry=$(entries)
  expect_equal "$what: entries in Apps & features" "$(count_lines "$entry")" 1
  # The entry's details only of the one entry there should be.
  entry=$(head -1 <<<"$entry")
  code=${entry##*\\}
  product_codes+=("$code")
  expect_equal "$what: version in Apps & features" "$(reg_value "$entry" DisplayVersion)" "$want_version"
  expect_equal "$what: publisher" "$(reg_value "$entry" Publisher)" Vaardigheidstest-team
  expect_equal "$what: install location" "$(reg_value "$entry" InstallLocation)" 'C:\Program Files\Vaardigheidstest\'
  expect_equal "$what: uninstall command" "$(reg_value "$entry" UninstallString)" "MsiExec.exe /X$code"
  expect_equal "$what: no Change or Repair" "$(reg_value "$entry" NoModify) $(reg_value "$entry" NoRepair)" "0x1 0x1"
  # S-1-5-18 is the machine: Windows Installer's record of a per-machine product.
  expect_equal "$what: installed for the whole machine" \
    "$(reg_lines "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products\\$(squashed "$code")\\InstallProperties" | grep -c 'DisplayName')" 1
  local product_icon
  product_icon=$(reg_value "HKLM\\Software\\Classes\\Installer\\Products\\$(squashed "$code")" ProductIcon)
  if [ -n "$product_icon" ] && cmp -s "$(winepath -u "$product_icon" 2>/dev/null)" "$icon"; then
    echo "ok: $what: Apps & features icon is the program's icon"
  else
    expect_equal "$what: Apps & features icon" "\"$product_icon\"" "a copy of $icon"
  fi
  shortcut=$(shortcuts)
  # shellcheck disable=SC2001  # each line's name: a second shortcut stays a line of its own
  expect_equal "$what: Start-menu shortcut" "$(sed 's|.*/||' <<<"$shortcut")" Vaardigheidstest.lnk
  if [ "$(count_lines "$shortcut")" -eq 1 ]; then
    wine "$WINE_SHORTCUT_PROBE" "$(winepath -w "$drive_c/$shortcut")" | tr -d '\r' >"$WINE_TMP/shortcut" ||
      wine_fail "$what: the shortcut cannot be read"
    expect_equal "$what: shortcut starts" "$(sed -n 's/^target=//p' "$WINE_TMP/shortcut")" \
      'C:\Program Files\Vaardigheidstest\Vaardigheidstest.exe'
    expect_equal "$what: shortcut's arguments" "$(sed -n 's/^arguments=//p' "$WINE_TMP/shortcut")" ""
    expect_equal "$what: shortcut's working folder" "$(sed -n 's/^workdir=//p' "$WINE_TMP/shortcut")" \
      'C:\Program Files\Vaardigheidstest\'
  fi
}

# Nothing of it left: the drive and the registry as before it came.
expect_gone() {
  local what=$1
  expect_equal "$what: left under Program Files" "$( (cd "$drive_c/Program Files" && find Vaardigheidstest 2>/dev/null) || true)" ""
  expect_equal "$what: Start-menu shortcut" "$(shortcuts)" ""
  expect_equal "$what: entries in Apps & features" "$(entries)" ""
  expect_equal "$what: files and folders on C: that were not there before" \
    "$(comm -13 <(echo "$drive_before") <(drive_snapshot))" ""
  expect_equal "$what: registry lines that name it" "$(registry_traces)" "$registry_before"
}

# --- The package's tables -------------------------------------------------------

msi_table() {
  msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4
}
expect_equal "ProductLanguage" "$(msi_table Property | awk -F'\t' '$1 == "ProductLanguage" { print $2 }')" 1043
expect_equal "the summary's platform and language" "$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')" "x64;1043"
# Name and version of every file; the version as binutils reads the file's
# version resource (none for a file that is no program or library).
expected_versions=$(cd "$folder" && find . -type f | while IFS= read -r path; do
  printf '%s\t%s\n' "${path##*/}" "$(x86_64-w64-mingw32-windres --input "$path" --output-format rc 2>/dev/null |
    sed -n 's/^ *FILEVERSION \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1.\2.\3.\4/p' || true)"
done | LC_ALL=C sort)
expect_equal "File table: names and versions" \
  "$(msi_table File | awk -F'\t' '{ print $3 "\t" $5 }' | LC_ALL=C sort)" "$expected_versions"
# A hash for the unversioned files only.
expect_equal "MsiFileHash: the files it hashes" \
  "$(msi_table MsiFileHash | cut -f1 | LC_ALL=C sort | join -t$'\t' - <(msi_table File | cut -f1,3 | LC_ALL=C sort) | cut -f2 | LC_ALL=C sort)" \
  "$(awk -F'\t' '$2 == "" { print $1 }' <<<"$expected_versions")"

# Restart Manager off and no restart, in the package and again before
# InstallValidate (where Windows Installer looks at the files in use), so no
# command line undoes them; where to read more.
for row in "MSIRESTARTMANAGERCONTROL|Disable" "REBOOT|ReallySuppress" \
           "ARPHELPLINK|https://vaardigheidstest.nl/handleiding" "ARPURLINFOABOUT|https://vaardigheidstest.nl/"; do
  IFS='|' read -r property value <<<"$row"
  expect_equal "Property table: $property" "$(msi_table Property | awk -F'\t' -v p="$property" '$1 == p { print $2 }')" "$value"
done
expect_equal "custom actions that set them again" \
  "$(msi_table CustomAction | awk -F'\t' '$2 == 51 && ($3 == "MSIRESTARTMANAGERCONTROL" || $3 == "REBOOT") { print $3 "=" $4 }' | LC_ALL=C sort)" \
  "$(printf 'MSIRESTARTMANAGERCONTROL=Disable\nREBOOT=ReallySuppress')"
# Each of them in the execute sequence, before InstallValidate.
validate_at=$(msi_table InstallExecuteSequence | awk -F'\t' '$1 == "InstallValidate" { print $3 }')
for action in $(msi_table CustomAction | awk -F'\t' '$2 == 51 && ($3 == "MSIRESTARTMANAGERCONTROL" || $3 == "REBOOT") { print $1 }'); do
  at=$(msi_table InstallExecuteSequence | awk -F'\t' -v a="$action" '$1 == a { print $3 }')
  expect_equal "$action: before InstallValidate ($validate_at)" "$([ -n "$at" ] && [ "$at" -lt "$validate_at" ] && echo before || echo "at \"$at\"")" before
done

# --- Install, start, uninstall -------------------------------------------------

[ ! -e "$installed" ] || wine_fail "$installed is there before the package was installed"
drive_before=$(drive_snapshot)
registry_before=$(registry_traces)

# Asked on the command line to restart and to use Restart Manager: the log's
# closing list of properties shows what the installation ran with.
msiexec /i "$(winepath -w "$msi")" REBOOT=Force MSIRESTARTMANAGERCONTROL=0 /qn /l*v "$(winepath -w "$WINE_TMP")\\install.log" ||
  wine_fail "msiexec /i $(basename "$msi") /qn failed: $(cat "$WINE_TMP/msiexec.log")"
expect_installed "installed" "$folder" "$version"
ran_with() {
  # Wine writes the log in ANSI; a log in UTF-16 starts with its byte order mark.
  if [ "$(head -c 2 "$WINE_TMP/install.log" | od -An -tx1 | tr -d ' ')" = fffe ]; then
    iconv -f UTF-16 -t UTF-8 "$WINE_TMP/install.log"
  else
    cat "$WINE_TMP/install.log"
  fi | tr -d '\r' |
    sed -n "s/^Property(S): $1 = //p" | tail -1
}
expect_equal "REBOOT=Force on the command line: installed with REBOOT" "$(ran_with REBOOT)" ReallySuppress
expect_equal "MSIRESTARTMANAGERCONTROL=0 on the command line: installed with it" "$(ran_with MSIRESTARTMANAGERCONTROL)" Disable
entry=$(entries | head -1)
expect_equal "help link in Apps & features" "$(reg_value "$entry" HelpLink)" https://vaardigheidstest.nl/handleiding
expect_equal "information link in Apps & features" "$(reg_value "$entry" URLInfoAbout)" https://vaardigheidstest.nl/
[ -n "$(registry_traces)" ] || wine_fail "the registry shows no trace of the installed package: the check for leftovers would see nothing"

# Started in its own folder on C:, as its shortcut starts it.
pushd "$installed" >/dev/null
start_windows_program "$installed/Vaardigheidstest.exe"
popd >/dev/null
wait_program_window "$title"
read -r _ _ client_width client_height <<<"$(winprobe geometry "$title" | sed -n 's/^client=//p')"
expect_equal "installed program's client size" "${client_width}x${client_height}" 620x579
grab_client "$title" "$WINE_TMP/installed.png"
echo "ok: the installed program shows its window"
close_and_expect_status "$title" 0

# The same version packed again (a package of its own, the same product) put
# in place over it with the guide's repair line: a missing file comes back.
rebuilt=$WINE_TMP/rebuilt/Vaardigheidstest-$version-win64.msi
mkdir -p "$WINE_TMP/rebuilt"
"$build_msi" "$folder" "$version" "$rebuilt" >"$WINE_TMP/wixl.log" 2>&1 ||
  wine_fail "the rebuilt package was not built: $(cat "$WINE_TMP/wixl.log")"
expect_equal "the rebuilt package: a package of its own" \
  "$([ "$(msiinfo suminfo "$rebuilt" | grep '^Revision number')" != "$(msiinfo suminfo "$msi" | grep '^Revision number')" ] && echo yes)" yes
rm -f "$installed/LICENSE.txt"
msiexec /i "$(winepath -w "$rebuilt")" REINSTALL=ALL REINSTALLMODE=vamus /qn ||
  wine_fail "the rebuilt $version over the installed one failed: $(cat "$WINE_TMP/msiexec.log")"
expect_installed "the rebuilt $version over the installed one" "$folder" "$version"

msiexec /x "$(winepath -w "$msi")" /qn || wine_fail "msiexec /x $(basename "$msi") /qn failed: $(cat "$WINE_TMP/msiexec.log")"
expect_gone "uninstalled"

# --- A later version over this one ---------------------------------------------

# The later version (make_later_folder).
make_later_folder "$folder" "$version"
later_msi=$WINE_TMP/later/Vaardigheidstest-$later_version-win64.msi
"$build_msi" "$later" "$later_version" "$later_msi" >"$WINE_TMP/wixl.log" 2>&1 ||
  wine_fail "the later version's package was not built: $(cat "$WINE_TMP/wixl.log")"

msiexec /i "$(winepath -w "$msi")" /qn || wine_fail "msiexec /i $(basename "$msi") /qn failed the second time"
msiexec /i "$(winepath -w "$later_msi")" /qn || wine_fail "msiexec /i $(basename "$later_msi") /qn (the upgrade) failed: $(cat "$WINE_TMP/msiexec.log")"
expect_installed "upgraded to $later_version" "$later" "$later_version"

status=0
msiexec /i "$(winepath -w "$msi")" /qn || status=$?
expect_equal "installing $version over $later_version" "$([ "$status" -ne 0 ] && echo refused || echo "went ahead")" refused
answer_message_box "installing $version over $later_version" "" \
  "Er staat al een nieuwere versie van Vaardigheidstest op deze computer. Wilt u deze oudere versie installeren, verwijder dan eerst de nieuwere." \
  ok msiexec /i "$(winepath -w "$msi")"
expect_equal "installing $version over $later_version, interactively: status" "$([ "$BOX_STATUS" -ne 0 ] && echo "an error" || echo 0)" "an error"
expect_installed "after the refused downgrade" "$later" "$later_version"

# What Apps & features runs to remove it, made silent as deployment tools do.
uninstall_command=$(reg_value "$(entries | head -1)" UninstallString)
read -r -a uninstall_words <<<"$uninstall_command"
msiexec "${uninstall_words[@]:1}" /qn || wine_fail "$uninstall_command /qn failed: $(cat "$WINE_TMP/msiexec.log")"
expect_gone "uninstalled from Apps & features"

# --- Beside the installer (setup.exe) ----------------------------------------

# The message box a refusing PROGRAM [ARGS] shows, whose title starts with
# TITLE (Wine's msiexec gives it one of its own); OK, and its status.
refusal_shown() {
  local what=$1 title=$2 expected=$3
  shift 3
  answer_message_box "$what" "$title" "$expected" ok "$@"
  expect_equal "$what: status" "$([ "$BOX_STATUS" -ne 0 ] && echo "an error" || echo 0)" "an error"
}

# As the installer leaves it: its own folder, Uninstall.exe in it, and its entry.
setup_installed() {
  local what=$1
  expect_equal "$what: files and folders under Program Files" "$(tree_of "$installed" | grep -v '^\./Uninstall\.exe ')" "$(tree_of "$folder")"
  expect_equal "$what: entries in Apps & features" "$(entries | sed 's/.*\\//')" "$title"
}
setup_key="$uninstall_keys\\$title"

wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || wine_fail "setup.exe /S failed"
setup_installed "installed with setup.exe"
status=0
msiexec /i "$(winepath -w "$msi")" /qn || status=$?
expect_equal "the package over setup.exe's installation, silently" "$([ "$status" -ne 0 ] && echo refused || echo "went ahead")" refused
refusal_shown "the package over setup.exe's installation" "" \
  "Vaardigheidstest is op deze computer al geïnstalleerd met het installatieprogramma (setup.exe). Verwijder die installatie eerst, of installeer ook deze versie met het installatieprogramma." \
  msiexec /i "$(winepath -w "$msi")"
setup_installed "setup.exe's installation after the package was refused"
quiet_uninstall=$(reg_value "$setup_key" QuietUninstallString)
printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$quiet_uninstall" >"$WINE_TMP/uninstall.cmd"
wine cmd /c "$(winepath -w "$WINE_TMP/uninstall.cmd")" >"$WINE_TMP/uninstall.log" 2>&1 ||
  wine_fail "setup.exe's quiet uninstall failed: $(cat "$WINE_TMP/uninstall.log")"
expect_gone "setup.exe's installation removed"

msiexec /i "$(winepath -w "$msi")" /qn || wine_fail "msiexec /i $(basename "$msi") /qn failed the third time"
status=0
wine "$setup" /S >"$WINE_TMP/setup.log" 2>&1 || status=$?
expect_equal "setup.exe /S over the package's installation: status" "$status" 2
refusal_shown "setup.exe over the package's installation" "$title" \
  "Vaardigheidstest is op deze computer al geïnstalleerd met het MSI-pakket. Verwijder die installatie eerst, of installeer ook deze versie met het MSI-pakket." \
  "$setup"
expect_installed "the package's installation after setup.exe was refused" "$folder" "$version"
msiexec /x "$(winepath -w "$msi")" /qn || wine_fail "msiexec /x $(basename "$msi") /qn failed: $(cat "$WINE_TMP/msiexec.log")"
expect_gone "uninstalled after setup.exe was refused"
wine_result
