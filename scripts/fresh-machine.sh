#!/usr/bin/env bash
# Runs COMMAND on a fresh machine: a pristine minimal Debian root of SUITE
# (debootstrap's minbase and git, nothing else), with /tmp on a tmpfs and a
# clone of this checkout's committed HEAD in /root/vaardigheidstest, where
# COMMAND runs as root. Uncommitted changes are not in the clone.
#
# Usage: fresh-machine.sh [--share DIR]... SUITE COMMAND [ARGUMENT...]
#        fresh-machine.sh --check
#   SUITE    a Debian release: bookworm, trixie
#   --share  DIR is also seen inside the root, at the same path
#   --check  only whether this machine can make one: a mount namespace of
#            its own (unshare --mount), which some containers do not allow,
#            whose mounts stay in it (one made there is looked for outside)
#
# The archive is the one this machine's apt sources name, with SUITE for its
# release (updates and security included). Kept between runs in
# /var/cache/vaardigheidstest/fresh-machine/: the pristine root of each
# release (made once) and the packages apt downloads there. The Qt for Windows
# cache (/var/cache/vaardigheidstest, or the user's ~/.cache/vaardigheidstest
# when not run as root) is shared with the root, so Qt for Windows is built
# once per release. The root and everything mounted in it go when COMMAND
# ends, also when it is interrupted.
# Needs root; as another user it runs itself through sudo.
set -euo pipefail

usage() { echo "usage: $0 [--share DIR]... SUITE COMMAND [ARGUMENT...] | --check" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
checkout=$(cd "$here/.." && pwd)
readonly marker=etc/vaardigheidstest-fresh-machine

# --- Inside the private mount namespace (the script runs itself there) ------
# The root bound onto itself (see below): from here on nothing mounted in it
# reaches the machine's own mounts.
keep_mounts_inside() {
  [ "$root_bound" = no ] || mount --make-rprivate "$root"
}
# For --check: the root's first step, then a mount that must not show outside.
if [ "${1:-}" = --probe ]; then
  root=$2 root_bound=$3
  keep_mounts_inside
  mount -t tmpfs tmpfs "$root/tmp"
  exit 0
fi
if [ "${1:-}" = --inside ]; then
  shift
  root=$1 suite=$2 qt_cache=$3 shares=$4 root_bound=$5
  shift 5
  keep_mounts_inside
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  # Private, as the folders bound below: in a chroot a bound copy of the
  # machine's shared mounts would pass what is mounted on it back to them.
  mount --rbind --make-rprivate /dev "$root/dev"
  # A terminal and shared-memory space of its own (Xvfb, Wine, D-Bus).
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mkdir -p "$root/var/cache/vaardigheidstest"
  mount --bind --make-private "$qt_cache" "$root/var/cache/vaardigheidstest"
  if [ -n "$shares" ]; then
    while IFS= read -r -d '' dir; do
      mkdir -p "$root$dir"
      mount --bind --make-private "$dir" "$root$dir"
    done < <(printf '%s' "$shares" | tr '\n' '\0')
  fi
  status=0
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${JOBS:+JOBS="$JOBS"} \
    /bin/bash -c 'cd /root/vaardigheidstest && exec "$@"' fresh-machine "$@" || status=$?
  exit "$status"
fi

# --- On the machine ----------------------------------------------------------
shares=""
if [ "${1:-}" = --check ]; then
  [ $# -eq 1 ] || usage
else
  while [ $# -gt 0 ]; do
    case "$1" in
      --share) [ $# -ge 2 ] || usage; shares+="$(cd "$2" && pwd)"$'\n'; shift 2 ;;
      -*) usage ;;
      *) break ;;
    esac
  done
  [ $# -ge 2 ] || usage
  suite=$1
  case "$suite" in *[!a-z]*|"") echo "fresh-machine: \"$suite\" is no Debian release name" >&2; exit 2 ;; esac
fi

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "fresh-machine: needs root or sudo" >&2; exit 1; }
  export VAARDIGHEIDSTEST_QT_CACHE=${VAARDIGHEIDSTEST_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vaardigheidstest}
  share_args=()
  while IFS= read -r dir; do [ -z "$dir" ] || share_args+=(--share "$dir"); done <<<"$shares"
  exec sudo --preserve-env=VAARDIGHEIDSTEST_QT_CACHE,JOBS,TERM "$0" "${share_args[@]}" "$@"
fi

# The root's mounts live in a mount namespace of their own, made private so
# that none reaches the machine's. In a chroot, whose / is no mount point,
# unshare cannot make / private: there the root is bound onto itself and
# made private inside instead (root_bound).
if unshare --mount --propagation private true 2>/dev/null; then
  propagation=private root_bound=no
elif unshare --mount --propagation unchanged true 2>/dev/null; then
  propagation=unchanged root_bound=yes
else
  echo "fresh-machine: needs a mount namespace of its own (unshare --mount), which this container does not allow: run it on the host or in a container allowed to (docker run --privileged)" >&2
  exit 1
fi
namespace=(unshare --mount --propagation "$propagation" --fork --kill-child)

if [ "${1:-}" = --check ]; then
  probe=$(mktemp -d "${TMPDIR:-/tmp}/fresh-machine-check.XXXXXX")
  mkdir "$probe/tmp"
  [ "$root_bound" = no ] || mount --bind "$probe" "$probe"
  made=yes leaked=no
  "${namespace[@]}" "$here/fresh-machine.sh" --probe "$probe" "$root_bound" || made=no
  if mountpoint -q "$probe/tmp"; then
    leaked=yes
    umount --lazy "$probe/tmp"
  fi
  [ "$root_bound" = no ] || umount --lazy "$probe"
  rmdir "$probe/tmp" "$probe"
  [ "$made" = yes ] || { echo "fresh-machine: cannot mount in a mount namespace of its own here" >&2; exit 1; }
  [ "$leaked" = no ] || { echo "fresh-machine: a mount made in its own mount namespace reached this machine's" >&2; exit 1; }
  exit 0
fi
shift
qt_cache=${VAARDIGHEIDSTEST_QT_CACHE:-/var/cache/vaardigheidstest}
cache=/var/cache/vaardigheidstest/fresh-machine
mkdir -p "$qt_cache" "$cache/roots"

"$here/install-deps.sh" fresh-machine

# This machine's Debian archives, for SUITE: the deb entries whose release is
# this machine's (or its -updates, -security, ...), SUITE put in its place,
# one deb822 stanza each.
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$host_suite" ] || { echo "fresh-machine: /etc/os-release names no release" >&2; exit 1; }
archives() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    case "$f" in *vaardigheidstest*) continue ;; esac
    awk -v host="$host_suite" -v suite="$suite" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; suites = ""; rest = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/) continue
          field = tolower($i)
          if (field ~ /^types:/) types = substr($i, 7)
          else if (field ~ /^suites:/) suites = substr($i, 8)
          else if (field ~ /^enabled:[[:space:]]*no/) next
          else rest = rest $i "\n"
        }
        if (types !~ /(^|[[:space:]])deb([[:space:]]|$)/) next
        n = split(suites, names, /[[:space:]]+/); out = ""
        for (j = 1; j <= n; j++)
          if (names[j] == host || index(names[j], host "-") == 1)
            out = out " " suite substr(names[j], length(host) + 1)
        if (out != "") printf "Types: deb\nSuites:%s\n%s\n", out, rest
      }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    awk -v host="$host_suite" -v suite="$suite" '
      $1 != "deb" { next }
      {
        i = 2; signed = ""
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
            if ($i ~ /\]$/) break
          }
          i++
        }
        uri = $i; release = $(i + 1)
        if (release != host && index(release, host "-") != 1) next
        components = ""
        for (k = i + 2; k <= NF; k++) components = components " " $k
        printf "Types: deb\nURIs: %s\nSuites: %s%s\nComponents:%s\n", uri, suite, substr(release, length(host) + 1), components
        if (signed != "") printf "Signed-By: %s\n", signed
        printf "\n"
      }' "$f"
  done
}
sources=$(archives)
# The mirror of the release itself, for debootstrap.
mirror=$(awk -v suite="$suite" '
  BEGIN { RS = ""; FS = "\n" }
  {
    uri = ""; found = 0
    for (i = 1; i <= NF; i++) {
      if (tolower($i) ~ /^uris:/) { uri = $i; sub(/^[^:]*:[[:space:]]*/, "", uri); sub(/[[:space:]].*/, "", uri) }
      if (tolower($i) ~ /^suites:/) { n = split(substr($i, 8), names, /[[:space:]]+/); for (j = 1; j <= n; j++) if (names[j] == suite) found = 1 }
    }
    if (found && uri != "") { print uri; exit }
  }' <<<"$sources")
[ -n "$mirror" ] || { echo "fresh-machine: no Debian archive for $host_suite in this machine's apt sources" >&2; exit 1; }

# The pristine root of SUITE, made once: debootstrap's minbase and git, the
# sources above. Its packages stay in the cache too, for apt in the roots.
key=$( { echo "$mirror"; echo "$sources"; echo minbase git; } | sha256sum | cut -c1-12)
base=$cache/base-$suite-$key.tar
debs=$cache/debs-$suite
mkdir -p "$debs"
started=$(date +%s)
exec 9>"$cache/base-$suite.lock"
flock 9
if [ ! -f "$base" ]; then
  echo "== fresh-machine: making the pristine $suite root from $mirror (first time only)" >&2
  work=$(mktemp -d "$cache/.base-$suite.XXXXXX")
  trap 'rm -rf --one-file-system "$work"' EXIT
  debootstrap --variant=minbase --include=git --cache-dir="$debs" "$suite" "$work/root" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -30 "$work/debootstrap.log" >&2; exit 1; }
  rm -f "$work/root/etc/apt/sources.list"
  printf '%s\n' "$sources" >"$work/root/etc/apt/sources.list.d/debian.sources"
  rm -rf "$work/root/var/cache/apt/archives/"*.deb "$work/root/var/lib/apt/lists/"*
  tar -C "$work/root" --numeric-owner -cf "$work/base.tar" .
  mv "$work/base.tar" "$base"
  rm -rf --one-file-system "$work"
  trap - EXIT
fi
flock -u 9
exec 9>&-

root=$(mktemp -d "$cache/roots/$suite.XXXXXX")
child=""
# Every process whose root is ROOT (those started in it), then ROOT itself.
# Its mounts live in the namespace of the process below and go with it.
# shellcheck disable=SC2317  # run by clean_up
in_root() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}
# shellcheck disable=SC2317  # run by the EXIT trap
clean_up() {
  local status=$? pids
  trap - EXIT INT TERM HUP
  [ -z "$child" ] || kill "$child" 2>/dev/null || true
  for signal in TERM KILL; do
    mapfile -t pids < <(in_root)
    [ ${#pids[@]} -eq 0 ] || kill -s "$signal" "${pids[@]}" 2>/dev/null || true
    [ ${#pids[@]} -eq 0 ] || sleep 1
  done
  [ -z "$child" ] || wait "$child" 2>/dev/null || true
  # The packages apt fetched there, for the next root.
  find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -ln -t "$debs" {} + 2>/dev/null || true
  if [ "$root_bound" = yes ] && mountpoint -q "$root"; then
    umount --lazy "$root" || { echo "fresh-machine: cannot unmount $root; left in place" >&2; exit 1; }
  fi
  rm -rf --one-file-system "$root"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

tar -C "$root" --numeric-owner -xpf "$base"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# The packages fetched before, linked in: apt in each root has its own
# archive folder (it locks it), so roots may run side by side.
find "$debs" -maxdepth 1 -name '*.deb' -exec ln -t "$root/var/cache/apt/archives" {} +
echo "$suite" >"$root/$marker"
# Services that packages would start stay off in a root without init.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
if [ -n "$(git -C "$checkout" status --porcelain --untracked-files=no)" ]; then
  echo "note: uncommitted changes in $checkout are not in the fresh machine (it gets HEAD)" >&2
fi
git clone -q --no-hardlinks "$checkout" "$root/root/vaardigheidstest"
echo "== fresh-machine: $suite root ready in $(( $(date +%s) - started )) s; running: $*" >&2

[ "$root_bound" = no ] || mount --bind "$root" "$root"
"${namespace[@]}" "$here/fresh-machine.sh" --inside "$root" "$suite" "$qt_cache" "$shares" "$root_bound" "$@" &
child=$!
status=0
wait "$child" || status=$?
child=""
exit "$status"
