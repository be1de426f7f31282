#!/usr/bin/env bash
# Runs Debian's policy checker on a built package as a packager would
# (lintian --pedantic) and fails on anything it reports above information:
# errors, warnings and pedantic remarks. The package needs no override; one
# would go in usr/share/lintian/overrides/vaardigheidstest, with a comment
# above it saying why the tag does not apply.
# usage: check_lintian.sh PACKAGE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE" >&2; exit 2; }
deb=$1
[ -f "$deb" ] || { echo "FAIL: $deb does not exist" >&2; exit 1; }

status=0
# Lintian says on stderr that it would rather not run as root; that is no tag.
report=$(lintian --pedantic --fail-on error,warning,pedantic "$deb" 2> >(grep -v '^running with root privileges is not recommended!$' >&2)) || status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
  echo "FAIL: lintian --pedantic ${deb##*/} (status $status):" >&2
  echo "$report" >&2
  exit 1
fi
echo "ok: lintian --pedantic has nothing to say about ${deb##*/}"
