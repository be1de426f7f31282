#!/usr/bin/env bash
# Checks a Debian package made by CPack: name, version, section and the
# maintainer it was configured with, its Installed-Size as dpkg-gencontrol
# counts its files, the libraries found by dpkg-shlibdeps next to fonts-wine
# and Qt's translations, and exactly the files of installed_files.txt under /usr.
# usage: check_debian_package.sh PACKAGE VERSION MAINTAINER
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE VERSION MAINTAINER" >&2; exit 2; }
deb=$1 version=$2 maintainer=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -f "$deb" ] || { echo "FAIL: $deb does not exist" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
[ "${deb##*/}" = "vaardigheidstest_${version}_${architecture}.deb" ] ||
  fail "package file is ${deb##*/}, expected vaardigheidstest_${version}_${architecture}.deb"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is \"$(field "$1")\", expected \"$2\""
}
expect_field Package vaardigheidstest
expect_field Version "$version"
expect_field Section education
expect_field Architecture "$architecture"
expect_field Maintainer "$maintainer"
[ -n "$(field Description | head -1)" ] || fail "no Description"
# Installed-Size as Debian's own tool counts the package's files.
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/check-debian-package.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
expect_field Installed-Size "$(bash "$here/dpkg_installed_size.sh" "$unpacked")"

# Package names only, without version constraints.
depends=$(field Depends | tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$' | sort)
# Debian 13 renamed the libraries whose interface holds a time_t (the 64-bit
# time transition) with a t64 suffix, such as libqt6core6t64.
for package in fonts-wine qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qx -e "$package" -e "${package}t64" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

expected=$(sed 's|^|./usr/|' "$here/installed_files.txt" | LC_ALL=C sort)
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
if [ "$contents" != "$expected" ]; then
  fail "package files differ from installed_files.txt (< expected, > in the package):"
  diff <(echo "$expected") <(echo "$contents") | grep '^[<>]' >&2 || true
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: ${deb##*/}, Depends: $(field Depends)"
