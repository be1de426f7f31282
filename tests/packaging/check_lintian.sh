#!/usr/bin/env bash
# Runs Debian's policy checker on a built package as a packager would
# (lintian --pedantic) and fails on anything it reports above information:
# errors, warnings and pedantic remarks, and also on the hardening tags it
# reports only as information (hardening-no-bindnow, hardening-no-fortify-
# functions: partial RELRO, no _FORTIFY_SOURCE). The package needs no override; one
# would go in usr/share/lintian/overrides/vaardigheidstest, with a comment
# above it saying why the tag does not apply.
# usage: check_lintian.sh PACKAGE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE" >&2; exit 2; }
deb=$1
[ -f "$deb" ] || { echo "FAIL: $deb does not exist" >&2; exit 1; }

status=0
# Lintian says on stderr that it would rather not run as root; that is no tag.
report=$(lintian --pedantic --display-info --fail-on error,warning,pedantic "$deb" \
           2> >(grep -v '^running with root privileges is not recommended!$' >&2)) || status=$?
report=$(grep -v '^I: ' <<<"$report"; grep '^I: [^ ]*: hardening-' <<<"$report") || true

# Lintian from Debian 13 on runs appstreamcli validate-tree itself and reports
# any warning of it, here url-homepage-missing: the program has no web site,
# and the metainfo names none rather than a made-up one. (An override would be
# an unknown tag to Debian 12's lintian.) That tag alone is let through, and
# only when the package's own tree passes the strict check that accepts
# exactly url-homepage-missing.
appstream_tag="W: vaardigheidstest: appstream-metadata-validation-failed "
if grep -q "^$appstream_tag" <<<"$report"; then
  tree=$(mktemp -d "${TMPDIR:-/tmp}/lintian-tree.XXXXXX")
  trap 'rm -rf "$tree"' EXIT
  dpkg-deb -x "$deb" "$tree"
  if bash "$(dirname "${BASH_SOURCE[0]}")/check_appstream.sh" validate-tree "$tree"; then
    report=$(grep -v "^$appstream_tag" <<<"$report" || true)
    [ -n "$report" ] || status=0
  fi
fi
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
  echo "FAIL: lintian --pedantic ${deb##*/} (status $status):" >&2
  echo "$report" >&2
  exit 1
fi
echo "ok: lintian --pedantic has nothing to say about ${deb##*/}"
