#!/usr/bin/env bash
# Checks that the AppStream metainfo's texts are English with a Dutch
# translation (xml:lang="nl") of each: the summary, and every paragraph of the
# description, the Dutch one different from the English one. A Dutch software
# centre then shows the Dutch texts; every other shows the English ones.
# usage: check_metainfo_translations.sh METAINFO
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 METAINFO" >&2; exit 2; }
python3 - "$1" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
path = sys.argv[1]
component = ElementTree.parse(path).getroot()
failures = []

def texts(elements):
    untranslated = [" ".join(e.text.split()) for e in elements if e.get(LANG) is None]
    dutch = [" ".join(e.text.split()) for e in elements if e.get(LANG) == "nl"]
    return untranslated, dutch

def compare(what, untranslated, dutch):
    if not untranslated:
        failures.append(f"no untranslated {what}")
    if len(dutch) != len(untranslated):
        failures.append(f"{len(untranslated)} untranslated {what} but {len(dutch)} in Dutch")
    for english, nl in zip(untranslated, dutch):
        if english == nl:
            failures.append(f"the {what} \"{nl}\" is the same in both: the untranslated one is to be English")

compare("summary", *texts(component.findall("summary")))
description = component.find("description")
compare("description paragraphs", *texts(description.findall("p") if description is not None else []))

for failure in failures:
    print(f"FAIL: {path}: {failure}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"ok: {path} in English, with Dutch translations")
PYTHON
