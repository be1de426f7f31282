#!/usr/bin/env bash
# Sets a Debian package's Installed-Size to the size of its files, counted as
# dpkg-gencontrol counts it: each file's size in KiB, rounded up, once for all
# its hard links, and 1 for every directory and symbolic link, the top one
# included (CPack's packages do not list it, dpkg-deb's do). CPack adds up the
# directories' own sizes instead, which depend on the file system the package
# was staged on (4 KiB each on ext4, less on tmpfs).
# Only the control member is made again; the files are left as they are. The
# package written must read back, with the new figure and the same files:
# else the script fails and the package stays as it was.
# usage: installed_size.sh PACKAGE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE" >&2; exit 2; }
deb=$(realpath "$1")
members="debian-binary control.tar.gz data.tar.gz"
[ "$(ar t "$deb" | tr '\n' ' ')" = "$members " ] ||
  { echo "installed_size.sh: $deb does not hold $members" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/installed-size.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
ar x "$deb"

size=$(tar -tvzf data.tar.gz --numeric-owner |
       awk '{ type = substr($1, 1, 1) }
            type == "-" { kib += int(($3 + 1023) / 1024); next }
            type == "h" { next }
            NF == 6 && ($6 == "./" || $6 == ".") { top = 1 }
            { kib += 1 }
            END { print kib + (top ? 0 : 1) }')

# The control member again, its files in the same order, times and modes.
mkdir control
tar -xpzf control.tar.gz -C control
touch -r control/control control.time
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" control/control
touch -r control.time control/control
grep -qx "Installed-Size: $size" control/control ||
  { echo "installed_size.sh: $deb has no Installed-Size field" >&2; exit 1; }
mapfile -t entries < <(tar -tzf control.tar.gz)
(cd control && tar --format=gnu --owner=0 --group=0 --numeric-owner --no-recursion -cf - "${entries[@]}") |
  gzip -9n >control.tar.gz.new
mv control.tar.gz.new control.tar.gz

# The archive again: each member's header as it was (name, time, owner,
# mode), with its new size.
{
  printf '!<arch>\n'
  offset=8
  for member in $members; do
    header=$(dd if="$deb" bs=1 skip="$offset" count=58 2>/dev/null)
    old_size=${header:48:10}
    old_size=${old_size// /}
    new_size=$(stat -c %s "$member")
    printf '%s%-10s`\n' "${header:0:48}" "$new_size"
    cat "$member"
    [ $((new_size % 2)) -eq 0 ] || printf '\n'
    offset=$((offset + 60 + old_size + old_size % 2))
  done
} >package.deb
if ! dpkg-deb --info package.deb >/dev/null ||
   [ "$(dpkg-deb --field package.deb Installed-Size)" != "$size" ] ||
   ! cmp -s <(dpkg-deb --fsys-tarfile package.deb) <(dpkg-deb --fsys-tarfile "$deb"); then
  echo "installed_size.sh: the package written for $deb is unreadable, or lacks its files or Installed-Size $size; $deb is left as it was" >&2
  exit 1
fi
mv package.deb "$deb"
