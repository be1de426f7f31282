#!/usr/bin/env bash
# Checks the documents of an installed tree: the copyright file, the changelog
# and the manual pages (English, and its Dutch translation). The licence is the same MIT licence, with the same
# holder, in LICENSE, the copyright file and the AppStream metainfo; the
# changelog's latest entry is this version; each manual page is lint-clean for
# mandoc and groff, names this version and has the sections of its language,
# the translation as many as the English page; the compressed files carry no name
# or time (gzip -n), so they come out the same in every build.
# usage: check_documents.sh PREFIX SOURCE_DIR VERSION
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PREFIX SOURCE_DIR VERSION" >&2; exit 2; }
prefix=$1 sources=$2 version=$3
documents=$prefix/share/doc/vaardigheidstest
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
  [[ $header =~ ^1f8b08(0[0-7])00000000 && ${header:16:2} == 02 ]] ||
    fail "$1 is not compressed with gzip -9n (header $header)"
}

changelog=$documents/changelog.gz
expect_gzip_n "$changelog"
gzip -dc "$changelog" >"$work/changelog"
cmp -s "$work/changelog" "$sources/packaging/debian/changelog" ||
  fail "$changelog does not hold packaging/debian/changelog"
latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$latest" = "$version" ] || fail "the changelog's latest entry is $latest, expected $version"

# check_manual_page LANGUAGE PAGE SECTION...: the compressed PAGE, its lints,
# its version and the named sections, in that language.
check_manual_page() {
  local language=$1 manual_page=$2 section report lint
  shift 2
  local page=$work/vaardigheidstest.$language.1
  [ -f "$manual_page" ] || { fail "no manual page $manual_page"; return; }
  expect_gzip_n "$manual_page"
  gzip -dc "$manual_page" >"$page"
  for lint in "mandoc -Tlint" "groff -ww -z -man"; do
    report=$($lint "$page" 2>&1) || fail "$lint reports an error about $manual_page"
    [ -z "$report" ] || { fail "$lint has something to say about $manual_page:"; echo "$report" >&2; }
  done
  grep -q "^\.TH VAARDIGHEIDSTEST 1 [0-9-]* \"Vaardigheidstest $version\" " "$page" ||
    fail "the .TH line of $manual_page does not name version $version: $(grep '^\.TH' "$page")"
  for section in "$@"; do
    grep -qx "\.SH $section" "$page" || fail "$manual_page has no section $section"
  done
}
man=$prefix/share/man
check_manual_page en "$man/man1/vaardigheidstest.1.gz" NAME SYNOPSIS DESCRIPTION OPTIONS CLOSING FILES
check_manual_page nl "$man/nl/man1/vaardigheidstest.1.gz" NAAM OVERZICHT BESCHRIJVING OPTIES AFSLUITEN BESTANDEN
# A section added to one language only is a translation that fell behind.
if [ -f "$work/vaardigheidstest.en.1" ] && [ -f "$work/vaardigheidstest.nl.1" ]; then
  sections_en=$(grep -c '^\.SH ' "$work/vaardigheidstest.en.1" || true)
  sections_nl=$(grep -c '^\.SH ' "$work/vaardigheidstest.nl.1" || true)
  [ "$sections_en" -eq "$sections_nl" ] ||
    fail "the English manual page has $sections_en sections, its Dutch translation $sections_nl"
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: copyright, changelog ($version) and the English and Dutch manual pages in $prefix"
