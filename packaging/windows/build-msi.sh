#!/usr/bin/env bash
# Builds the MSI package of a program folder with wixl: vaardigheidstest.wxs
# and the fragment of the folder's files (msi-files.sh); msibuild (msitools)
# then adds what wixl does not write.
#
# The product code is made from the upgrade code and the version: the same
# version always has the same code, every other version a code of its own,
# which a major upgrade needs.
#
# usage: build-msi.sh FOLDER VERSION OUT_FILE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 FOLDER VERSION OUT_FILE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
version=$2
out=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
icon=$here/../../resources/icon/vaardigheidstest.ico

# Windows Installer compares the first three parts, each a number.
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  { echo "$0: the version must be major.minor.patch, not \"$version\"" >&2; exit 1; }

upgrade_code=$(sed -n 's/.*<?define UpgradeCode = "\([0-9A-F-]*\)"?>.*/\1/p' "$here/vaardigheidstest.wxs")
[ -n "$upgrade_code" ] || { echo "$0: no UpgradeCode in $here/vaardigheidstest.wxs" >&2; exit 1; }
# A name-based GUID (version 5 layout) of the upgrade code and the version.
hash=$(printf '%s %s' "$upgrade_code" "$version" | sha1sum | cut -c1-32 | tr a-f A-F)
variant=$(printf '%X' $(( (0x${hash:16:1} & 3) | 8 )))
product_code="${hash:0:8}-${hash:8:4}-5${hash:13:3}-$variant${hash:17:3}-${hash:20:12}"

# The version in a program file's version resource (the VS_FIXEDFILEINFO
# after its signature), as a.b.c.d; nothing for a file without one.
file_version() {
  local at ms ls
  at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe\x00\x00\x01\x00' "$1" | head -1 | cut -d: -f1 || true)
  [ -n "$at" ] || return 0
  read -r ms ls <<<"$(od -An -tu4 -j $((at + 8)) -N 8 "$1")"
  echo "$((ms >> 16)).$((ms & 0xffff)).$((ls >> 16)).$((ls & 0xffff))"
}

# wixl finds sources only by paths relative to where it runs. Its cabinet
# keeps each file's time: a copy dated SOURCE_DATE_EPOCH (else the last
# commit) packs the same from one build to the next. What wixl itself stamps
# (the package code, the summary's two times) differs in every build.
work=$(mktemp -d "${TMPDIR:-/tmp}/msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$folder" "$work/program"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || true)}
if [[ $epoch =~ ^[0-9]+$ ]]; then
  find "$work/program" -exec touch -h -d "@$epoch" {} +
fi
cp "$icon" "$work/vaardigheidstest.ico"
"$here/msi-files.sh" "$folder" Vaardigheidstest.exe "$work/file-ids" >"$work/files.wxs"
(cd "$work" &&
 wixl --arch x64 -D VERSION="$version" -D PRODUCT_CODE="$product_code" \
   -D FOLDER=program -D ICON=vaardigheidstest.ico \
   -o "$out" "$here/vaardigheidstest.wxs" files.wxs)

# wixl leaves the File table's Version empty and hashes every file. Windows
# Installer compares a program file or library it replaces by its version,
# and only an unversioned file by its hash: the program and the DLLs get
# their versions, and no hash.
queries=()
while IFS=$'\t' read -r id path; do
  found=$(file_version "$folder/$path")
  [ -n "$found" ] || continue
  queries+=(-q "UPDATE \`File\` SET \`Version\` = '$found' WHERE \`File\` = '$id'"
            -q "DELETE FROM \`MsiFileHash\` WHERE \`File_\` = '$id'")
done < <(printf 'Program\tVaardigheidstest.exe\n'; cat "$work/file-ids")
[ ${#queries[@]} -eq 0 ] || msibuild "$out" "${queries[@]}"
# wixl writes 1033 into the summary's languages whatever the product's: the
# package is Dutch there as well.
msibuild "$out" -s "Vaardigheidstest $version" Vaardigheidstest-team "x64;1043"
