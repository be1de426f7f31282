#!/usr/bin/env bash
# scripts/install-deps.sh against stubs of apt-get, dpkg-query and sudo on
# PATH: it installs only what is missing, and a failed apt-get stops it with
# that failure, instead of going on as if the packages were there.
# usage: install_deps_test.sh SCRIPT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
[ $# -eq 1 ] || { echo "usage: $0 SCRIPT" >&2; exit 2; }
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/install-deps-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
# dpkg-query -W -f=... PACKAGE: installed when named in $work/installed.
cat >"$work/bin/dpkg-query" <<STUB
#!/bin/sh
for package; do :; done
grep -qx "\$package" "$work/installed" || exit 1
printf 'install ok installed'
STUB
# apt-get ... update|install ...: logged; fails where $work/fails names the verb.
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
for verb in update install; do
  case " \$* " in *" \$verb "*) echo "\$verb" >>"$work/calls"; ! grep -qx "\$verb" "$work/fails" || exit 100 ;; esac
done
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# run INSTALLED FAILING: the status, the apt-get verbs called, whether it
# reported the packages installed.
run() {
  tr ' ' '\n' <<<"$1" >"$work/installed"
  tr ' ' '\n' <<<"$2" >"$work/fails"
  : >"$work/calls"
  local status=0 calls
  PATH="$work/bin:$PATH" bash "$script" smoke >/dev/null 2>"$work/errors" || status=$?
  calls=$(paste -sd, "$work/calls")
  echo "status $status, apt-get ${calls:-not called}$(grep -q '^Installed ' "$work/errors" && echo ', reported installed')"
}
# The smoke profile's packages.
all="xvfb xauth x11-utils xdotool imagemagick"
while IFS='|' read -r name installed failing expected; do
  expect_equal "$name" "$(run "$installed" "$failing")" "$expected"
done <<ROWS
all there: nothing done|$all||status 0, apt-get not called
one missing: installed|xvfb xauth x11-utils xdotool||status 0, apt-get update,install, reported installed
install fails: stops with its status|xvfb|install|status 100, apt-get update,install
update fails: stops before installing|xvfb|update|status 100, apt-get update
ROWS
checks_result
