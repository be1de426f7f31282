#!/usr/bin/env bash
# Checks that README.md's paragraph on scripts/install-deps.sh names every
# profile the script takes, as the script's own choice of profiles reads them.
# usage: check_profiles.sh SOURCE_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
sources=$(cd "$1" && pwd)

# The script's profiles: the arms of its case that add packages.
profiles=$(sed -n 's/^ *\([a-z][a-z-]*\)) *wanted+=.*/\1/p' "$sources/scripts/install-deps.sh")
[ -n "$profiles" ] || { echo "FAIL: no profiles found in scripts/install-deps.sh" >&2; exit 1; }
# The README's paragraph that introduces them.
paragraph=$(awk '/install-deps\.sh PROFILE/ { found = 1 } found && /^$/ { exit } found' "$sources/README.md")
[ -n "$paragraph" ] || { echo "FAIL: README.md has no paragraph on \"install-deps.sh PROFILE\"" >&2; exit 1; }

failures=0
for profile in $profiles; do
  if grep -qF -- "\`$profile\`" <<<"$paragraph"; then
    echo "ok: README.md names the profile $profile"
  else
    echo "FAIL: README.md's paragraph on install-deps.sh does not name the profile \`$profile\`" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo PASS
