#!/usr/bin/env bash
# Checks the tree's Markdown documents: every link and picture that points
# into the tree names a file that is there, every link to a place in the same
# document (#...) names one of its headings, the guide's pictures are
# pictures of the whole window (PNG, 620 x 579), and every picture in
# docs/screens/ is shown in the guide.
# usage: check_links.sh SOURCE_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
sources=$(cd "$1" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The anchors a Markdown viewer gives the headings of a document, one a line:
# the heading in lower case, without punctuation, its spaces as hyphens.
anchors() {
  sed -n 's/^#\{1,6\} \{1,\}//p' "$1" |
    LC_ALL=C.UTF-8 sed -E 's/[[:upper:]]/\L&/g; s/[^[:alnum:] _-]//g; s/ /-/g'
}

checked=0
while IFS= read -r document; do
  directory=$(dirname "$document")
  # The targets of [text](target) and ![text](target), one a line.
  while IFS= read -r target; do
    case $target in
      http://* | https://* | mailto:*) continue ;;
      '#'*)
        checked=$((checked + 1))
        anchors "$document" | grep -qxF -- "${target#'#'}" ||
          fail "${document#"$sources"/} points to $target, which is none of its headings"
        continue ;;
    esac
    target=${target%%#*}
    checked=$((checked + 1))
    [ -e "$directory/$target" ] || fail "${document#"$sources"/} points to $target, which is not there"
  done < <(grep -o '\]([^)]*)' "$document" | sed 's/^](//; s/)$//')
done < <(find "$sources" -name '*.md' -not -path '*/build*' -not -path '*/.git/*' | sort)

while IFS= read -r picture; do
  [ -f "$sources/$picture" ] || continue
  description=$(file -b "$sources/$picture")
  [[ $description == "PNG image data, 620 x 579, "* ]] || fail "$picture: $description (expected the whole window, 620 x 579)"
done < <(grep -o '](docs/screens/[^)]*)' "$sources/HANDLEIDING.md" | sed 's/^](//; s/)$//')

while IFS= read -r picture; do
  grep -qF "](docs/screens/${picture##*/})" "$sources/HANDLEIDING.md" ||
    fail "docs/screens/${picture##*/} is not shown in HANDLEIDING.md"
done < <(find "$sources/docs/screens" -name '*.png' | sort)

[ "$failures" -eq 0 ] || exit 1
echo "ok: $checked links and pictures in the Markdown documents"
