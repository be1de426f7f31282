#!/usr/bin/env bash
# Checks that the program in a Debian package is hardened as Debian builds
# its packages (cmake/Hardening.cmake): a position-independent executable
# (ELF type DYN), full RELRO (a GNU_RELRO segment and immediate binding,
# BIND_NOW), the stack protector (__stack_chk_fail) and fortified C library
# functions (__*_chk).
# usage: check_hardening.sh PACKAGE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE" >&2; exit 2; }
deb=$1
[ -f "$deb" ] || { echo "FAIL: $deb does not exist" >&2; exit 1; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d "${TMPDIR:-/tmp}/hardening.XXXXXX")
trap 'rm -rf "$work"' EXIT
program=$work/vaardigheidstest
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/vaardigheidstest >"$program"
[ -s "$program" ] || { echo "FAIL: ${deb##*/} holds no usr/bin/vaardigheidstest" >&2; exit 1; }
name="usr/bin/vaardigheidstest of ${deb##*/}"

type=$(readelf -h "$program" | sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p')
[ "$type" = DYN ] || fail "$name is of ELF type $type, not DYN: no PIE"
readelf -l -W "$program" | grep -q '^ *GNU_RELRO ' || fail "$name has no GNU_RELRO segment: no RELRO"
readelf -d -W "$program" | grep -Eq '\(BIND_NOW\)|\(FLAGS\) .*\bBIND_NOW\b|\(FLAGS_1\) .*\bNOW\b' ||
  fail "$name is not bound immediately (no BIND_NOW nor FLAGS_1 NOW): no full RELRO"
symbols=$(readelf --dyn-syms -W "$program" | awk '{ sub(/@.*/, "", $8); print $8 }')
grep -qx '__stack_chk_fail' <<<"$symbols" || fail "$name does not call __stack_chk_fail: no stack protector"
fortified=$(grep -x '__[a-z0-9_]*_chk' <<<"$symbols" | grep -vx '__stack_chk_fail' | tr '\n' ' ' || true)
[ -n "$fortified" ] || fail "$name calls no fortified function (__*_chk): no _FORTIFY_SOURCE"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $name is PIE with full RELRO, stack protector and fortified functions (${fortified% })"
