#!/usr/bin/env bash
# The application manifest Windows reads from Vaardigheidstest.exe before it
# starts it, read back from the program file's resources by binutils' own
# resource reader: resource 1 of type 24 (RT_MANIFEST), with the program's
# version, run as the user who starts it, Windows 10 and 11 (the one
# supportedOS id Microsoft gives both), and per-monitor DPI aware version 2,
# as Qt 6 makes the process itself, with per-monitor awareness for a Windows
# that knows no dpiAwareness.
#
# usage: manifest_test.sh PROGRAM.exe VERSION
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM.exe VERSION" >&2; exit 2; }
program=$1 version=$2

resources=$(x86_64-w64-mingw32-windres --input "$program" --output-format rc)
# The rc form writes the manifest's bytes as string lines, "" for a quote.
manifest=$(sed -n '/^1 24 \/\* RT_MANIFEST \*\//,/^END/p' <<<"$resources" |
           sed -n 's/^  "\(.*\)"$/\1/p' | sed 's/""/"/g; s/\\n$//')
[ -n "$manifest" ] || { echo "FAIL: $program has no manifest (resource 1 of type 24)" >&2; exit 1; }

MANIFEST=$manifest python3 - "$version" <<'EOF'
import os
import sys
import xml.etree.ElementTree as tree

manifest = tree.fromstring(os.environ['MANIFEST'].encode('utf-8'))
asm1 = '{urn:schemas-microsoft-com:asm.v1}'
asm3 = '{urn:schemas-microsoft-com:asm.v3}'
compatibility = '{urn:schemas-microsoft-com:compatibility.v1}'
settings2005 = '{http://schemas.microsoft.com/SMI/2005/WindowsSettings}'
settings2016 = '{http://schemas.microsoft.com/SMI/2016/WindowsSettings}'

def texts(path):
    return [element.text.strip() if element.text else '' for element in manifest.findall(path)]

def attributes(path, name):
    return [element.get(name) for element in manifest.findall(path)]

checks = [
    ('version', attributes(asm1 + 'assemblyIdentity', 'version'), [sys.argv[1] + '.0']),
    ('processor', attributes(asm1 + 'assemblyIdentity', 'processorArchitecture'), ['amd64']),
    ('execution level',
     attributes(f'{asm3}trustInfo/{asm3}security/{asm3}requestedPrivileges/{asm3}requestedExecutionLevel', 'level'),
     ['asInvoker']),
    ('supported Windows versions',
     attributes(f'{compatibility}compatibility/{compatibility}application/{compatibility}supportedOS', 'Id'),
     ['{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}']),
    ('dpiAwareness', texts(f'{asm3}application/{asm3}windowsSettings/{settings2016}dpiAwareness'), ['PerMonitorV2']),
    ('dpiAware', texts(f'{asm3}application/{asm3}windowsSettings/{settings2005}dpiAware'), ['true/pm']),
]
failures = 0
for what, actual, expected in checks:
    if actual == expected:
        print(f'ok: manifest {what}: {actual}')
    else:
        print(f'FAIL: manifest {what}: got {actual}, expected {expected}', file=sys.stderr)
        failures += 1
sys.exit(1 if failures else 0)
EOF
echo PASS
