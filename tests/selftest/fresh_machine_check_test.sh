#!/usr/bin/env bash
# scripts/fresh-machine.sh --check, where it can make a fresh machine and
# where it cannot, and that a mount it makes in its own namespace stays there,
# also on a machine whose mounts are shared (as systemd shares /): there the
# namespace must be made private, or the root's mounts would reach the
# machine's. The shared machine is a mount namespace of this test's own with a
# shared tmpfs in it; a stub unshare on PATH plays a container that allows no
# namespace. No root is made.
# usage: fresh_machine_check_test.sh SCRIPT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
source "$here/../support/checks.sh"
[ $# -eq 1 ] || { echo "usage: $0 SCRIPT" >&2; exit 2; }
script=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to make mount namespaces" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/fresh-machine-check-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# check [ENV...]: the status of --check, then its standard error.
check() {
  local status=0
  env "$@" TMPDIR="$work" bash "$script" --check 2>"$work/errors" || status=$?
  echo "$status $(tr '\n' ' ' <"$work/errors")"
}

# Where unshare itself makes a mount namespace (in a chroot only one that
# keeps the propagation as it is), --check says it can.
if unshare --mount --propagation unchanged true 2>/dev/null; then
  expect_equal "--check where unshare --mount works" "$(check)" "0 "
else
  echo "note: unshare --mount does not work here: only the rows below"
fi

# A container that allows no namespace.
mkdir "$work/denied"
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' >"$work/denied/unshare"
chmod +x "$work/denied/unshare"
expect_equal "--check where unshare is denied" "$(check PATH="$work/denied:$PATH")" \
  "1 fresh-machine: needs a mount namespace of its own (unshare --mount), which this container does not allow: run it on the host or in a container allowed to (docker run --privileged) "

# A machine whose mounts are shared: a tmpfs made shared in a namespace of
# this test's own, the probe made under it. Afterwards nothing may be mounted
# under it but itself, whatever --check said. (Not in a chroot, where no
# namespace of this test's own could be made private for it.)
if unshare --mount --propagation private true 2>/dev/null; then
  mkdir "$work/shared"
  # shellcheck disable=SC2016  # expanded by the inner shell
  outcome=$(unshare --mount --propagation private bash -c '
    mount -t tmpfs tmpfs "$1" && mount --make-shared "$1"
    status=0
    TMPDIR=$1 bash "$2" --check 2>"$1.errors" || status=$?
    echo "status $status $(tr "\n" " " <"$1.errors")"
    echo "mounts $(findmnt -rn -o TARGET | grep -c "^$1/" || true)"' sh "$work/shared" "$script")
  expect_equal "--check on a machine with shared mounts" "$(sed -n 's/^status //p' <<<"$outcome")" "0 "
  expect_equal "mounts left on the shared machine by --check" "$(sed -n 's/^mounts //p' <<<"$outcome")" 0
fi
checks_result
