#!/usr/bin/env bash
# Checks that the AppStream metainfo's texts are English with a Dutch
# translation (xml:lang="nl") of each: the summary, and every paragraph of the
# description, the Dutch one different from the English one, each in the
# words of its language (text_language.sh). A Dutch software centre then shows
# the Dutch texts; every other shows the English ones. Given the desktop
# entry, also that its Comment and Comment[nl] are the summary's sentences.
# usage: check_metainfo_translations.sh METAINFO [DESKTOP_ENTRY]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then echo "usage: $0 METAINFO [DESKTOP_ENTRY]" >&2; exit 2; fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python3 - "$here/text_language.sh" "$@" <<'PYTHON'
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
language_script, path = sys.argv[1:3]
desktop_entry = sys.argv[3] if len(sys.argv) > 3 else None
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
    for expected, text in [("en", t) for t in untranslated] + [("nl", t) for t in dutch]:
        language = subprocess.run(["bash", language_script, text], check=True,
                                  capture_output=True, text=True).stdout.strip()
        if language != expected:
            failures.append(f"the {what} \"{text}\" is not in {expected} but in {language}")

summaries = texts(component.findall("summary"))
compare("summary", *summaries)
description = component.find("description")
compare("description paragraphs", *texts(description.findall("p") if description is not None else []))

if desktop_entry:
    values = {}
    group = None
    with open(desktop_entry, encoding="utf-8") as entry:
        for line in entry:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                values.setdefault(key, value)
    english, dutch = (found[0] if found else None for found in summaries)
    for key, summary in (("Comment", english), ("Comment[nl]", dutch)):
        if values.get(key) != summary:
            failures.append(f"{key} of {desktop_entry} is \"{values.get(key)}\", the summary \"{summary}\"")

for failure in failures:
    print(f"FAIL: {path}: {failure}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"ok: {path} in English, with Dutch translations")
PYTHON
