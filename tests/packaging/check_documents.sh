#!/usr/bin/env bash
# Checks the documents of an installed tree: the copyright file, the changelog
# and the manual page. The licence is the same MIT licence, with the same
# holder, in LICENSE, the copyright file and the AppStream metainfo; the
# changelog's latest entry is this version; the manual page is lint-clean for
# mandoc and groff and names this version; the compressed files carry no name
# or time (gzip -n), so they come out the same in every build.
# usage: check_documents.sh PREFIX SOURCE_DIR VERSION
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PREFIX SOURCE_DIR VERSION" >&2; exit 2; }
prefix=$1 sources=$2 version=$3
documents=$prefix/share/doc/vaardigheidstest
manual_page=$prefix/share/man/man1/vaardigheidstest.1.gz
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d "${TMPDIR:-/tmp}/documents.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Licence. LICENSE: "MIT License", "Copyright (c) YEAR HOLDER", then the text.
licence=$sources/LICENSE
copyright=$documents/copyright
[ "$(head -1 "$licence")" = "MIT License" ] || fail "LICENSE does not start with \"MIT License\""
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
[[ $holder =~ ^[0-9]{4}\ the\ Vaardigheidstest\ authors$ ]] ||
  fail "LICENSE names \"$holder\" as holder, expected \"YEAR the Vaardigheidstest authors\""
cmp -s "$copyright" "$sources/packaging/debian/copyright" || fail "$copyright is not packaging/debian/copyright"
# Each paragraph of the copyright file on one line, fields separated by |.
paragraphs=$(awk 'BEGIN { RS = ""; FS = "\n" } { line = $1; for (i = 2; i <= NF; i++) line = line "|" $i; print line }' "$copyright")
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/|.*' <<<"$paragraphs" ||
  fail "$copyright is not in the machine-readable format 1.0"
for files in '\*' 'resources/logo.jpg resources/logo/\* resources/icon/\*'; do
  grep -qx "Files: $files|Copyright: $holder|License: MIT\(|.*\)\?" <<<"$paragraphs" ||
    fail "$copyright has no paragraph \"Files: ${files//\\/}\" with \"Copyright: $holder\" and \"License: MIT\""
done
# The stand-alone licence paragraph, as plain text, against LICENSE's text.
awk 'BEGIN { RS = "" } /^License: MIT\n/ { print; exit }' "$copyright" |
  tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/copyright-licence"
sed -n '/^Permission is hereby granted/,$p' "$licence" >"$work/licence"
if ! cmp -s "$work/licence" "$work/copyright-licence"; then
  fail "the MIT licence text of $copyright differs from LICENSE (< LICENSE, > copyright):"
  diff "$work/licence" "$work/copyright-licence" >&2 || true
fi
metainfo_licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' \
                     "$prefix/share/metainfo/nl.vaardigheidstest.Vaardigheidstest.metainfo.xml")
[ "$metainfo_licence" = MIT ] || fail "the metainfo's project_license is \"$metainfo_licence\", expected \"MIT\""

# Compressed by gzip -9n: no file name (flag 0x08), time 0, best compression.
expect_gzip_n() {
  local header
  header=$(od -A n -t x1 -N 10 "$1" | tr -d ' \n')
  [[ $header =~ ^1f8b08(0[0-7])00000000 ]] && [ "${header:16:2}" = 02 ] ||
    fail "$1 is not compressed with gzip -9n (header $header)"
}

changelog=$documents/changelog.gz
expect_gzip_n "$changelog"
gzip -dc "$changelog" >"$work/changelog"
cmp -s "$work/changelog" "$sources/packaging/debian/changelog" ||
  fail "$changelog does not hold packaging/debian/changelog"
latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$latest" = "$version" ] || fail "the changelog's latest entry is $latest, expected $version"

expect_gzip_n "$manual_page"
gzip -dc "$manual_page" >"$work/vaardigheidstest.1"
for lint in "mandoc -Tlint" "groff -ww -z -man"; do
  report=$($lint "$work/vaardigheidstest.1" 2>&1) || fail "$lint reports an error"
  [ -z "$report" ] || { fail "$lint has something to say about $manual_page:"; echo "$report" >&2; }
done
grep -q "^\.TH VAARDIGHEIDSTEST 1 [0-9-]* \"Vaardigheidstest $version\" " "$work/vaardigheidstest.1" ||
  fail "the manual page's .TH line does not name version $version: $(grep '^\.TH' "$work/vaardigheidstest.1")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS CLOSING FILES; do
  grep -qx "\.SH $section" "$work/vaardigheidstest.1" || fail "the manual page has no section $section"
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: copyright, changelog ($version) and manual page in $prefix"
