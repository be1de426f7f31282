#!/usr/bin/env bash
# Prints the language of a text, English (en) or Dutch (nl), by the everyday
# short words that only one of the two has: "en" when the text has words of
# the English list and none of the Dutch one, "nl" the other way round, else
# "unknown". Words both languages have (in, is, of, was, die, test) are in
# neither list.
# usage: text_language.sh TEXT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 TEXT" >&2; exit 2; }
english=" the a an and or to for with from what which whether has have it its on at by this that not no be are can "
dutch=" de het een en van voor met heeft wat geen niet niets bij naar er zijn wordt werd als dat deze ook maar om te uit op "

found_english=no found_dutch=no
while read -r word; do
  [[ $english != *" $word "* ]] || found_english=yes
  [[ $dutch != *" $word "* ]] || found_dutch=yes
done < <(tr -cs '[:alpha:]' '\n' <<<"$1" | tr '[:upper:]' '[:lower:]' | grep -v '^$')

case $found_english$found_dutch in
  yesno) echo en ;;
  noyes) echo nl ;;
  *) echo unknown ;;
esac
