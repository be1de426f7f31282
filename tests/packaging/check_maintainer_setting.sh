#!/usr/bin/env bash
# Configures the sources afresh, without the tests, in WORK_DIR: the package's
# maintainer is VAARDIGHEIDSTEST_PACKAGE_MAINTAINER when set, and a value that
# is not "Name <address>" stops the configuration with a message saying so.
# usage: check_maintainer_setting.sh CMAKE SOURCE_DIR WORK_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CMAKE SOURCE_DIR WORK_DIR" >&2; exit 2; }
cmake=$1 sources=$2 work=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# configure MAINTAINER: prints cmake's output; its status is cmake's.
configure() {
  "$cmake" -S "$sources" -B "$work" -DVAARDIGHEIDSTEST_TESTS=OFF "-DVAARDIGHEIDSTEST_PACKAGE_MAINTAINER=$1" 2>&1
}
packaged_maintainer() {
  sed -n 's/^set(CPACK_DEBIAN_PACKAGE_MAINTAINER "\(.*\)")$/\1/p' "$work/CPackConfig.cmake"
}

rm -rf "${work:?}"
own="ICT-dienst Volksuniversiteit <ict@example.org>"
if output=$(configure "$own"); then
  [ "$(packaged_maintainer)" = "$own" ] ||
    fail "with \"$own\" set, the package's maintainer is \"$(packaged_maintainer)\""
else
  fail "configuring with maintainer \"$own\" failed:"
  echo "$output" >&2
fi

for wrong in "ICT-dienst" "ict@example.org" "<ict@example.org>" "ICT-dienst <ict>" "ICT, dienst <ict@example.org>"; do
  if output=$(configure "$wrong"); then
    fail "maintainer \"$wrong\" was accepted"
  elif ! tr -s ' \n' '  ' <<<"$output" | grep -qF "it must be a name and an address"; then
    fail "maintainer \"$wrong\" was refused without saying why:"
    echo "$output" >&2
  fi
done
rm -rf "${work:?}"

[ "$failures" -eq 0 ] || exit 1
echo "ok: the maintainer setting reaches the package; malformed ones are refused"
