#!/usr/bin/env bash
# Builds the installer (setup.exe) of a program folder with NSIS: the
# uninstaller first (uninstaller.nsi), then the installer (installer.nsi)
# that carries it, each with the list of the folder's files.
#
# usage: build-setup.sh FOLDER VERSION OUT_FILE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 FOLDER VERSION OUT_FILE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
version=$2
out=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
icon=$here/../../resources/icon/vaardigheidstest.ico

work=$(mktemp -d "${TMPDIR:-/tmp}/setup.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The installer puts exactly these files in place and the uninstaller takes
# exactly these away again.
{
  (cd "$folder" && find . -type d ! -name . | sort) | while read -r dir; do
    echo "CreateDirectory \"\$INSTDIR\\${dir#./}\""
  done
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "SetOutPath \"\$INSTDIR\\$(dirname "$file" | sed 's|^\.$||; s|/|\\|g')\""
    echo "File \"/oname=\$INSTDIR\\${file//\//\\}\" \"$folder/$file\""
  done
} >"$work/installer-files.nsh"
{
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$folder" && find . -type d ! -name . | sort -r) | while read -r dir; do
    echo "RMDir \"\$INSTDIR\\${dir#./}\""
  done
} >"$work/uninstaller-files.nsh"

# The MSI package's upgrade code: the installer refuses to go over the package.
msi_upgrade_code=$(sed -n 's/.*<?define UpgradeCode = "\([0-9A-F-]*\)"?>.*/\1/p' "$here/vaardigheidstest.wxs")
[ -n "$msi_upgrade_code" ] || { echo "$0: no UpgradeCode in $here/vaardigheidstest.wxs" >&2; exit 1; }

cd "$here"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DICON="$icon" -DUNINSTALL_FILES="$work/uninstaller-files.nsh" \
  -DOUT_FILE="$work/Uninstall.exe" \
  uninstaller.nsi
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DICON="$icon" -DFILES="$work/installer-files.nsh" \
  -DUNINSTALLER="$work/Uninstall.exe" -DMSI_UPGRADE_CODE="$msi_upgrade_code" \
  -DOUT_FILE="$out" \
  installer.nsi
