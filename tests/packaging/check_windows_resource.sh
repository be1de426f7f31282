#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW-w64 resource compiler and
# reads the result back: the program icon (16, 32, 48 and 256 pixels) and the
# version details Explorer shows for Vaardigheidstest.exe, with the copyright
# line of LICENSE.
# usage: check_windows_resource.sh WINDRES RC_FILE VERSION LICENSE
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 WINDRES RC_FILE VERSION LICENSE" >&2; exit 2; }
windres=$1 rc_file=$2 version=$3 licence=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-resource.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$windres" --input "$rc_file" --output-format res --output "$work/program.res"
resources=$("$windres" --input-format res --input "$work/program.res" --output-format rc)

expect_line() {
  grep -qxF -- "$1" <<<"$resources" || fail "no line \"$1\" in the compiled resources"
}
IFS=. read -r major minor patch <<<"$version"
expect_line " FILEVERSION $major, $minor, $patch, 0"
expect_line " PRODUCTVERSION $major, $minor, $patch, 0"
expect_line " FILETYPE 0x1"
for value in "FileVersion\", \"$version" "ProductVersion\", \"$version" \
             'ProductName", "Vaardigheidstest' 'FileDescription", "Vaardigheidstest' \
             'OriginalFilename", "Vaardigheidstest.exe' \
             "LegalCopyright\", \"$(grep -m1 '^Copyright (c) ' "$licence")"; do
  expect_line "      VALUE \"$value\""
done

# The icon group lists each image as "width height colours pad" in octal
# escapes; 256 pixels is written as 0.
group=$(sed -n '/RT_GROUP_ICON/,/^END/p' <<<"$resources")
[ -n "$group" ] || fail "no icon in the compiled resources"
sizes=$(grep -o '"\\[0-7]\{3\}\\[0-7]\{3\}' <<<"$group" | while read -r entry; do
          width=$((8#${entry:2:3}))
          echo $(( width == 0 ? 256 : width ))
        done | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 256 " ] || fail "icon sizes are \"$sizes\", expected \"16 32 48 256 \""

[ "$failures" -eq 0 ] || exit 1
echo "ok: $rc_file compiles; version $version, icon sizes $sizes"
