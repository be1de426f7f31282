#!/usr/bin/env bash
# Checks that the toolkit knows nothing of the test: no library of it links
# the run library (LINKS: one line "library: its links" each, as CMake holds
# them), and none defines or asks for a symbol of it. The run library's own
# symbols name what to look for: each name its code defines (RunClock,
# TestRun, EncodeTimestamp, ...).
# usage: check_toolkit_apart.sh NM LINKS RUN_LIBRARY TOOLKIT_LIBRARY...
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 NM LINKS RUN_LIBRARY TOOLKIT_LIBRARY..." >&2; exit 2; }
nm=$1 links=$2 run_library=$3
shift 3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

while IFS= read -r line; do
  grep -Eq '(^|[^A-Za-z0-9_])testrun([^A-Za-z0-9_]|$)' <<<"${line#*:}" && fail "${line%%:*} links the run library: ${line#*: }"
done <"$links"

# The outermost name of each symbol the run library defines: a class or a
# function of its own, not the standard library's code it instantiates.
names=$("$nm" -C --defined-only "$run_library" | sed -n 's/^[0-9a-f]* [TDBRVW] //p' |
  sed 's/^\(typeinfo\|typeinfo name\|vtable\) for //; s/[(<].*//; s/::.*//' |
  grep -x '[A-Za-z_][A-Za-z0-9_]*' | grep -vx 'std\|__gnu_cxx' | sort -u)
[ -n "$names" ] || { echo "FAIL: $run_library defines no name of its own" >&2; exit 1; }
pattern=$(paste -sd'|' <<<"$names")

for library in "$@"; do
  found=$("$nm" -C "$library" | grep -E "(^|[^A-Za-z0-9_])($pattern)([^A-Za-z0-9_]|$)" | sort -u || true)
  [ -z "$found" ] || fail "${library##*/} holds symbols of the run library:"$'\n'"$found"
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: the toolkit's libraries link no run library and hold none of its names ($(tr '\n' ' ' <<<"$names"))"
