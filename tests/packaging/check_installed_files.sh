#!/usr/bin/env bash
# Checks an installed tree: exactly the files of installed_files.txt, an
# executable program, and icons whose pixel size is the one their hicolor
# directory names.
# usage: check_installed_files.sh PREFIX
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expected=$(LC_ALL=C sort "$here/installed_files.txt")
actual=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from installed_files.txt (< expected, > installed):"
  diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' >&2 || true
fi

program=$prefix/bin/vaardigheidstest
if [ -f "$program" ]; then
  [ -x "$program" ] || fail "$program is not executable"
  [[ $(file -b "$program") == ELF* ]] || fail "$program is not an ELF program: $(file -b "$program")"
fi

for png in "$prefix"/share/icons/hicolor/*/apps/vaardigheidstest.png; do
  [ -f "$png" ] || continue
  size=${png%/apps/*}
  size=${size##*/}
  description=$(file -b "$png")
  [[ $description == "PNG image data, ${size/x/ x }, "* ]] || fail "$png: $description (expected a $size PNG)"
done
svg=$prefix/share/icons/hicolor/scalable/apps/vaardigheidstest.svg
if [ -f "$svg" ]; then
  [[ $(file -b "$svg") == "SVG Scalable Vector Graphics image"* ]] || fail "$svg: $(file -b "$svg")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: $(wc -l <<<"$expected") files in $prefix, icons at their sizes"
