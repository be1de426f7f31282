#!/usr/bin/env bash
# Every command the guide (HANDLEIDING.md, "Installeren op Windows-pc's")
# gives the IT department, run exactly as it is written, both ways the guide
# says it can be run: from a script (.cmd) and typed at a prompt (an
# interactive cmd reading the line, which, like Windows' own, does not wait
# for a windowed program unless told to: with `start "" /wait` where the
# guide says so). Right after each returns, the installation must be as the
# command promises, and its status 0.
#
# usage: guide_commands_test.sh GUIDE.md BUILD_DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine_lib.sh
source "$here/wine_lib.sh"
[ $# -eq 3 ] || { echo "usage: $0 GUIDE.md BUILD_DIR VERSION" >&2; exit 2; }
guide=$1 build=$2 version=$3
wine_test_init
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Vaardigheidstest"
folder=$build/Vaardigheidstest
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The guide's command lines: the indented lines of its Windows section.
commands=$(awk '/^### Installeren op Windows-pc/ { on = 1; next } /^### / { on = 0 } on && /^    [^ ]/ { sub(/^    /, ""); print }' "$guide")
[ -n "$commands" ] || wine_fail "no commands in the Windows section of $guide"

# What each command is for: its name | how it starts | what it leaves.
roles=(
  "install with setup.exe|Vaardigheidstest-$version-setup.exe |setup"
  "quiet removal of setup.exe's installation|cmd.exe |gone"
  "install the MSI package|msiexec /i Vaardigheidstest-$version-win64.msi /qn|msi"
  "repair the MSI package's installation|msiexec /i Vaardigheidstest-$version-win64.msi REINSTALL=|repaired"
  "remove the MSI package|msiexec /x |gone"
)
command_for() {
  local start=$1 line found=""
  while IFS= read -r line; do
    [ "${line#"$start"}" != "$line" ] && found+="$line"$'\n'
  done <<<"$commands"
  printf '%s' "$found"
}
# Every line of the guide is one of these, and each of these is in the guide.
for role in "${roles[@]}"; do
  IFS='|' read -r what start _ <<<"$role"
  expect_equal "the guide's line to $what" "$(command_for "$start" | wc -l)" 1
done
expect_equal "lines in the guide" "$(wc -l <<<"$commands")" "${#roles[@]}"
# At a prompt the guide puts this before a command that starts a windowed
# program (setup.exe, msiexec); the removal line runs in a cmd of its own.
# shellcheck disable=SC2016  # the backticks are the guide's own
grep -q 'zet daar `start "" /wait ` voor' "$guide" || wine_fail "the guide no longer says how to wait at a prompt"

# The files the guide names, in the folder the commands are run from.
work=$WINE_TMP/downloads
mkdir -p "$work"
cp "$build/Vaardigheidstest-$version-setup.exe" "$build/Vaardigheidstest-$version-win64.msi" "$work/"

# Status of LINE run from a .cmd file.
in_script() {
  printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$work/command.cmd"
  (cd "$work" && wine cmd /c command.cmd >"$WINE_TMP/command.log" 2>&1)
}
# Status of LINE typed at a prompt; windowed programs started as the guide says.
at_prompt() {
  local line=$1
  case "$line" in
    cmd.exe*) ;;
    *) line="start \"\" /wait $line" ;;
  esac
  (cd "$work" && printf '%s\r\nexit %%errorlevel%%\r\n' "$line" | wine cmd >"$WINE_TMP/command.log" 2>&1)
}

# shellcheck disable=SC1003  # a backslash in the registry path, not a quote
entries() {
  local key
  wine reg query "$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -i '^HKEY_.*\\Uninstall\\' | while IFS= read -r key; do
    wine reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *Vaardigheidstest$' && echo "${key##*\\}"
  done
  return 0
}
files_of() {
  (cd "$1" 2>/dev/null && find . -type f ! -name Uninstall.exe -exec md5sum {} + | LC_ALL=C sort -k2) || true
}
# The installers and uninstallers of this prefix still running: a command
# that returned before its work was done leaves one behind. (A quick removal
# may be done before the check looks; a process still there is certain.)
# A process is this prefix's when its WINEPREFIX, looked up from its own root,
# is this very folder: another chroot or mount namespace on the machine (a
# second test run beside this one) may have a prefix of its own at the same
# path, and its installers are none of this command's.
prefix_folder=$(stat -L -c %d:%i "$WINEPREFIX")
still_running() {
  local dir
  for dir in /proc/[0-9]*; do
    { tr '\0' '\n' <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null || continue
    [ "$(stat -L -c %d:%i "$dir/root$WINEPREFIX" 2>/dev/null)" = "$prefix_folder" ] || continue
    { tr '\0' ' ' <"$dir/cmdline" |
      grep -i -o -E '[^\\/ ]*(setup|verwijderen|uninstall)[^\\/ ]*\.exe|msiexec(\.exe)? +/[a-z]+'; } 2>/dev/null || true
  done | LC_ALL=C sort
}

# The state a command leaves: setup, msi, repaired or gone.
expect_state() {
  local what=$1 state=$2 listed
  listed=$(entries)
  case "$state" in
    setup)
      expect_equal "$what: files" "$(files_of "$installed")" "$(files_of "$folder")"
      expect_equal "$what: Apps & features" "$listed" Vaardigheidstest ;;
    msi | repaired)
      expect_equal "$what: files" "$(files_of "$installed")" "$(files_of "$folder")"
      expect_equal "$what: Apps & features" "$(grep -c '^{' <<<"$listed")" 1 ;;
    gone)
      expect_equal "$what: left under Program Files" "$(find "$installed" -maxdepth 0 2>/dev/null)" ""
      expect_equal "$what: Apps & features" "$listed" "" ;;
  esac
}

[ ! -e "$installed" ] || wine_fail "$installed is there before the first command"
for way in in_script at_prompt; do
  for role in "${roles[@]}"; do
    IFS='|' read -r what start state <<<"$role"
    line=$(command_for "$start")
    [ -n "$line" ] || continue
    # A repair must have something to mend.
    [ "$state" = repaired ] && rm -f "$installed/LICENSE.txt"
    status=0
    "$way" "$line" || status=$?
    expect_equal "${way//_/ }: $what: status" "$status" 0
    expect_equal "${way//_/ }: $what: still running when it returned" "$(still_running)" ""
    expect_state "${way//_/ }: $what" "$state"
    # The guide's removal line is the one Apps & features has.
    if [ "$state" = setup ]; then
      expect_equal "${way//_/ }: the guide's removal line in Apps & features" \
        "$(wine reg query "$uninstall_keys\\Vaardigheidstest" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
           sed -n 's/^ *QuietUninstallString *REG_SZ *//p')" "$(command_for "cmd.exe ")"
    fi
  done
done
wine_result
