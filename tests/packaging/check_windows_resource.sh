#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW-w64 resource compiler and
# reads the result back: the program icon (16, 32, 48 and 256 pixels) and the
# version details Explorer shows for Vaardigheidstest.exe, with the copyright
# line of LICENSE, in Dutch.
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

# Explorer reads the details in the language and code page the Translation
# value names, from the block named after both: Dutch (Netherlands, 0x0413)
# in Unicode (code page 1200, the UTF-16 windres writes the strings in). The
# version resource itself is filed under Dutch as well (LANG_DUTCH 19,
# SUBLANG_DUTCH 1).
# windres writes a LANGUAGE line only where the language changes: the one in
# force is the last before the version resource.
version_resource=$(sed -n '/^\/\* Type: version/,/^END/p' <<<"$resources")
language=$(sed '/^\/\* Type: version/q' <<<"$resources" | grep '^LANGUAGE ' | tail -n 1)
[ "$language" = "LANGUAGE 19, 1" ] ||
  fail "the version resource is filed under \"$language\", expected \"LANGUAGE 19, 1\" (Dutch)"
blocks=$(sed -n 's/^ *BLOCK "\([0-9A-Fa-f]\{8\}\)"$/\1/p' <<<"$version_resource")
[ "$blocks" = 041304B0 ] || fail "the string block is \"$blocks\", expected the one block \"041304B0\" (Dutch, Unicode)"
translation=$(sed -n 's/^ *VALUE "Translation", *//p' <<<"$version_resource")
[ "$translation" = "0x413, 1200" ] || fail "Translation is \"$translation\", expected \"0x413, 1200\" (Dutch, Unicode)"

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
