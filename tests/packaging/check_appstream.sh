#!/usr/bin/env bash
# Validates AppStream metadata strictly, as a distribution's tools would
# (appstreamcli validate --strict, or validate-tree for an installed tree), and
# fails on every issue reported, errors, warnings and infos, but these:
#  - url-homepage-missing: the program has no web site of its own, and the
#    metainfo names none rather than a made-up one;
#  - with appstream before 1.0 (Debian 12) only, "unknown-tag developer": the
#    <developer> element is the one 1.0 asks for in place of <developer_name>,
#    which it calls deprecated; the older validator does not know it yet.
# usage: check_appstream.sh validate FILE | validate-tree DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 validate FILE | validate-tree DIR" >&2; exit 2; }
command=$1 target=$2
case "$command" in validate|validate-tree) ;; *) echo "usage: $0 validate FILE | validate-tree DIR" >&2; exit 2 ;; esac
[ -e "$target" ] || { echo "FAIL: $target does not exist" >&2; exit 1; }

accepted=("W url-homepage-missing")
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
[ "${version%%.*}" -ge 1 ] 2>/dev/null || accepted+=("I unknown-tag developer")

status=0
report=$(appstreamcli "$command" --no-net --strict --no-color "$target" 2>&1) || status=$?
grep -q "Validation was successful\|Validation failed" <<<"$report" ||
  { echo "FAIL: appstreamcli $command $target gave no verdict (status $status):" >&2; echo "$report" >&2; exit 1; }
# "W: COMPONENT:LINE: TAG [DETAIL]" becomes "W TAG [DETAIL]".
issues=$(sed -n 's/^[[:space:]]*\([EWI]\): [^ ]*: \(.*\)$/\1 \2/p' <<<"$report")
unexpected=$(grep -vxF -f <(printf '%s\n' "${accepted[@]}") <<<"$issues" || true)
if [ -n "$unexpected" ] || { [ "$status" -ne 0 ] && [ -z "$issues" ]; }; then
  echo "FAIL: appstreamcli $version $command --strict $target (status $status):" >&2
  echo "$report" >&2
  exit 1
fi
echo "ok: appstreamcli $version $command --strict $target${issues:+ (accepted: $(tr '\n' ';' <<<"$issues"))}"
