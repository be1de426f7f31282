#!/usr/bin/env bash
# Checks installed_size.sh on small packages made with dpkg-deb --build: the
# Installed-Size it sets is each row's figure, which is also what Debian's own
# dpkg-gencontrol counts for the row's files (dpkg_installed_size.sh). And
# where a tool it writes the package with writes garbage, it fails.
# usage: check_installed_size.sh INSTALLED_SIZE_SCRIPT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 INSTALLED_SIZE_SCRIPT" >&2; exit 2; }
script=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d "${TMPDIR:-/tmp}/check-installed-size.XXXXXX")
trap 'rm -rf "$work"' EXIT

# name | Installed-Size | the top directory in the file list ("listed", as
# dpkg-deb has it, or "unlisted", as CPack has it) | what the package holds
# besides it: d:DIR, f:FILE:BYTES, l:LINK:TARGET (symbolic), h:LINK:FILE (hard)
rows=(
  "top_directory_only | 1 | listed   |"
  "top_unlisted       | 1 | unlisted |"
  "empty_file         | 1 | listed   | f:empty:0"
  "file_of_1_byte     | 2 | listed   | f:one:1"
  "file_of_1024_bytes | 2 | listed   | f:full:1024"
  "file_of_1025_bytes | 3 | listed   | f:over:1025"
  "directory          | 2 | listed   | d:usr"
  "symbolic_link      | 4 | listed   | d:usr f:usr/file:1 l:usr/link:file"
  "hard_link          | 4 | listed   | f:file:2049 h:again:file"
  "tree               | 9 | listed   | d:usr/share/doc f:usr/share/doc/notes:3000 l:usr/share/doc/link:notes f:usr/one:1"
  "tree_top_unlisted  | 9 | unlisted | d:usr/share/doc f:usr/share/doc/notes:3000 l:usr/share/doc/link:notes f:usr/one:1"
)

# make_package NAME ENTRIES...: builds $work/NAME.deb from the entries, with an
# Installed-Size no rule gives. Prints what dpkg-gencontrol counts for them.
make_package() {
  local name=$1 tree=$work/$1 entry kind path rest
  shift
  mkdir "$tree"
  for entry in "$@"; do
    IFS=: read -r kind path rest <<<"$entry"
    case $kind in
      d) mkdir -p "$tree/$path" ;;
      f) mkdir -p "$(dirname "$tree/$path")"; head -c "$rest" /dev/zero >"$tree/$path" ;;
      l) ln -s "$rest" "$tree/$path" ;;
      h) ln "$tree/$rest" "$tree/$path" ;;
      *) echo "check_installed_size.sh: row $name: unknown entry $entry" >&2; exit 2 ;;
    esac
  done
  bash "$here/dpkg_installed_size.sh" "$tree"
  mkdir "$tree/DEBIAN"
  printf 'Package: sizes\nVersion: 1.0\nArchitecture: all\nMaintainer: Sizes <sizes@example.org>\nInstalled-Size: 99999\nDescription: sizes\n sizes\n' \
    >"$tree/DEBIAN/control"
  dpkg-deb -Zgzip --root-owner-group --build "$tree" "$work/$name.deb" >/dev/null
}

# leave_top_unlisted PACKAGE: the package again, its file list without the top
# directory's entry.
leave_top_unlisted() {
  local members=$work/members
  mkdir "$members"
  (cd "$members" && ar x "$1" &&
   gzip -dc data.tar.gz | tar --delete --no-recursion ./ | gzip -9n >data.tar.gz.new &&
   mv data.tar.gz.new data.tar.gz && rm "$1" && ar rcD "$1" debian-binary control.tar.gz data.tar.gz)
  rm -r "$members"
}

for row in "${rows[@]}"; do
  IFS='|' read -r name expected top entries <<<"$row"
  read -r name <<<"$name"
  read -r expected <<<"$expected"
  read -r top <<<"$top"
  read -ra entries <<<"$entries"
  dpkg=$(make_package "$name" "${entries[@]}")
  [ "$dpkg" = "$expected" ] || fail "$name: dpkg-gencontrol counts $dpkg, the table says $expected"
  [ "$top" = listed ] || leave_top_unlisted "$work/$name.deb"
  if ! bash "$script" "$work/$name.deb"; then
    fail "$name: installed_size.sh failed"
    continue
  fi
  actual=$(dpkg-deb --field "$work/$name.deb" Installed-Size)
  [ "$actual" = "$expected" ] || fail "$name: Installed-Size $actual, expected $expected"
done

# Tools that write garbage, each in a folder put first on PATH: gzip
# compressing to garbage (it still unpacks), stat giving each member's size
# one byte too large.
broken=$work/broken
mkdir -p "$broken/gzip" "$broken/stat"
cat >"$broken/gzip/gzip" <<TOOL
#!/bin/sh
for argument; do case \$argument in -d|-*d*) exec $(command -v gzip) "\$@" ;; esac; done
cat >/dev/null
echo garbage
TOOL
cat >"$broken/stat/stat" <<TOOL
#!/bin/sh
[ "\$1 \$2" = "-c %s" ] || exec $(command -v stat) "\$@"
echo \$((\$($(command -v stat) "\$@") + 1))
TOOL
chmod +x "$broken/gzip/gzip" "$broken/stat/stat"
# name | folder of the broken tool
writing_rows=(
  "control_member_garbage | gzip"
  "member_sizes_wrong     | stat"
)
for row in "${writing_rows[@]}"; do
  IFS='|' read -r name tool <<<"$row"
  read -r name <<<"$name"
  read -r tool <<<"$tool"
  make_package "$name" f:file:1 >/dev/null
  if PATH="$broken/$tool:$PATH" bash "$script" "$work/$name.deb" 2>/dev/null; then
    fail "$name: installed_size.sh exited 0 with a broken $tool"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: installed_size.sh"
