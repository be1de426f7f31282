#!/usr/bin/env bash
# Installs the build into a fresh ROOT/usr, the way the Debian package lays it out.
# usage: install_tree.sh CMAKE BUILD_DIR ROOT
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CMAKE BUILD_DIR ROOT" >&2; exit 2; }
cmake=$1 build=$2 root=$3
rm -rf "${root:?}"
"$cmake" --install "$build" --prefix "$root/usr"
