#!/usr/bin/env bash
# Prints the Installed-Size Debian's own tool gives a package whose files are
# TREE: dpkg-gencontrol (package dpkg-dev), run on a made-up package whose
# build directory is TREE.
# usage: dpkg_installed_size.sh TREE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 TREE" >&2; exit 2; }
tree=$(realpath "$1")
command -v dpkg-gencontrol >/dev/null || { echo "dpkg_installed_size.sh: no dpkg-gencontrol (package dpkg-dev)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/dpkg-installed-size.XXXXXX")
trap 'rm -rf "$work"' EXIT
cat >"$work/control" <<'CONTROL'
Source: sizes
Maintainer: Sizes <sizes@example.org>

Package: sizes
Architecture: all
Description: sizes
 sizes
CONTROL
cat >"$work/changelog" <<'CHANGELOG'
sizes (1.0) unstable; urgency=low

  * Sizes.

 -- Sizes <sizes@example.org>  Thu, 01 Jan 2026 00:00:00 +0000
CHANGELOG
(cd "$work" && dpkg-gencontrol -c"$work/control" -l"$work/changelog" -P"$tree" -O) |
  sed -n 's/^Installed-Size: //p'
