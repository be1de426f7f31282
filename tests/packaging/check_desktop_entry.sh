#!/usr/bin/env bash
# Checks a desktop entry: desktop-file-validate has nothing to say about it, it
# names the program "Vaardigheidstest" with a comment, in the Education menu,
# and its texts are English with a Dutch translation ([nl]) of each, the
# sentences in the words of their language (text_language.sh).
# Given the installed PREFIX it belongs to, also that its Exec and Icon are there.
# usage: check_desktop_entry.sh FILE [PREFIX]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then echo "usage: $0 FILE [PREFIX]" >&2; exit 2; fi
entry=$1
prefix=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -f "$entry" ] || { echo "FAIL: $entry does not exist" >&2; exit 1; }
status=0
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
  fail "desktop-file-validate $entry (status $status):"
  echo "$report" >&2
fi

# The value of KEY in the [Desktop Entry] group, untranslated.
value() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$entry"
}

[ "$(value Type)" = Application ] || fail "Type is \"$(value Type)\", expected \"Application\""
[ "$(value Name)" = Vaardigheidstest ] || fail "Name is \"$(value Name)\", expected \"Vaardigheidstest\""
[ -n "$(value Comment)" ] || fail "no Comment"
[[ ";$(value Categories)" == *";Education;"* ]] || fail "Categories \"$(value Categories)\" lack Education"
# The name is the same in every language; the other texts a menu shows are
# translated, so a Dutch desktop shows them in Dutch.
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$entry" || continue
  dutch=$(value "${key}[nl]")
  if [ -z "$dutch" ]; then
    fail "$key has no Dutch translation ${key}[nl]"
  elif [ "$dutch" = "$(value "$key")" ]; then
    fail "$key and ${key}[nl] are the same text, \"$dutch\": the untranslated one is to be English"
  fi
done
# The sentences a menu shows: English untranslated, Dutch in [nl].
expect_language() {
  local language
  language=$(bash "$here/text_language.sh" "$(value "$1")")
  [ "$language" = "$2" ] || fail "$1 \"$(value "$1")\" is not in $2 but in $language"
}
for key in GenericName Comment; do
  grep -q "^$key=" "$entry" || continue
  expect_language "$key" en
  expect_language "${key}[nl]" nl
done

if [ -n "$prefix" ]; then
  exec_program=$(value Exec)
  exec_program=${exec_program%% *}
  [ -x "$prefix/bin/$exec_program" ] || fail "Exec $exec_program is not in $prefix/bin"
  icon=$(value Icon)
  for file in "scalable/apps/$icon.svg" "48x48/apps/$icon.png"; do
    [ -f "$prefix/share/icons/hicolor/$file" ] || fail "Icon $icon has no $prefix/share/icons/hicolor/$file"
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: $entry"
