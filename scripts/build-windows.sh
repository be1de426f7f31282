#!/usr/bin/env bash
# Builds Vaardigheidstest for 64-bit Windows on Debian: a Qt for Windows made
# from Debian's own Qt source (once, then kept in the system's cache folder),
# the program cross-built against it, the folder that runs on Windows, a
# portable zip, an installer and an MSI package, all in build-windows/.
#
# Usage: build-windows.sh [--qt-only] [--tests]
#   --qt-only  only build (or find) the Qt for Windows and print its folder
#   --tests    also cross-build the test suites (build-windows/tests/)
# JOBS=n sets the parallel jobs (default: all cores); BUILD_DIR=folder builds
# in another folder than build-windows/ (a second checkout of the work, say);
# VAARDIGHEIDSTEST_LINUX_PROGRAM=file names the Linux build whose screens the
# Windows tests put beside theirs (default build/vaardigheidstest).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

qt_only=0
with_tests=0
for arg in "$@"; do
  case "$arg" in
    --qt-only) qt_only=1 ;;
    --tests)   with_tests=1 ;;
    *) echo "usage: $0 [--qt-only] [--tests]" >&2; exit 2 ;;
  esac
done
jobs=${JOBS:-$(nproc)}
build=$(realpath -m "${BUILD_DIR:-$root/build-windows}")
mingw=x86_64-w64-mingw32

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# What the build needs; with the tests also what runs them (Wine, Xvfb).
if [ $with_tests -eq 1 ]; then
  scripts/install-deps.sh test
else
  scripts/install-deps.sh windows
fi

# --- Qt for Windows ----------------------------------------------------------

# The host tools (moc, rcc, uic) come from Debian's Qt, so the Windows Qt is
# made from the very same source version.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_deb_version%%+*}

qt_configure=(
  -release -shared -opensource -confirm-license
  -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-pkg-config -no-icu -no-openssl -no-dbus -no-opengl -no-zstd
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
  -no-feature-concurrent -no-feature-vulkan
  # Debian's source leaves out the wintab headers tablet input needs.
  -no-feature-tabletevent
)
toolchain=packaging/windows/mingw-w64-x86_64.cmake

cache_base() {
  if [ "$(id -u)" -eq 0 ]; then
    echo /var/cache/vaardigheidstest
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/vaardigheidstest"
  fi
}
cache=$(cache_base)
qt_key=$( { echo "$qt_deb_version"; printf '%s\n' "${qt_configure[@]}"; cat "$toolchain"; } |
          sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-win64-$qt_key

# Makes `apt-get source` work: a deb-src entry for every archive the machine
# already uses, written next to its sources and derived from them.
ensure_deb_src() {
  if apt-get source --print-uris -qq "qt6-base=$qt_deb_version" >/dev/null 2>&1; then
    return
  fi
  local list=/etc/apt/sources.list.d/vaardigheidstest-deb-src
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    case "$f" in *vaardigheidstest-deb-src*) continue ;; esac
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f"
    echo
  done | "${as_root[@]}" tee "$list.sources" >/dev/null
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done | "${as_root[@]}" tee "$list.list" >/dev/null
  [ -s "$list.list" ] || "${as_root[@]}" rm -f "$list.list"
  "${as_root[@]}" apt-get update -qq
}

build_qt() {
  echo "== Qt $qt_version for Windows: building into $qt_prefix (first time only)"
  ensure_deb_src
  "${as_root[@]}" mkdir -p "$cache"
  [ -w "$cache" ] || "${as_root[@]}" chown "$(id -u):$(id -g)" "$cache"
  # A build cut short leaves nothing behind.
  work=$(mktemp -d "$cache/.qt-build.XXXXXX")
  chmod 755 "$work"  # apt fetches the source as its own user
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -qq "qt6-base=$qt_deb_version" >/dev/null)
  local src
  src=$(find "$work" -maxdepth 1 -type d -name 'qtbase*' -o -maxdepth 1 -type d -name 'qt6-base*' | head -1)
  # The toolchain file stays with the Qt that records its path.
  cp "$toolchain" "$cache/qt-$qt_version-win64-$qt_key.toolchain.cmake"
  mkdir "$work/build"
  (cd "$work/build" &&
   "$src/configure" -prefix "$qt_prefix" "${qt_configure[@]}" -- \
     -G Ninja \
     -DCMAKE_TOOLCHAIN_FILE="$cache/qt-$qt_version-win64-$qt_key.toolchain.cmake" \
     -DQT_HOST_PATH_CMAKE_DIR="$(qmake6 -query QT_HOST_LIBS)/cmake" >"$work/configure.log" 2>&1) ||
    { tail -50 "$work/configure.log"; exit 1; }
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { grep -m20 -B5 -A5 'error' "$work/build.log" || tail -50 "$work/build.log"; exit 1; }
  # Installed into a staging tree first: only a finished Qt ever carries the
  # folder name the next run looks for.
  DESTDIR="$work/stage" cmake --install "$work/build" >/dev/null
  mv "$work/stage$qt_prefix" "$qt_prefix"
  rm -rf "$work"
  trap - EXIT
}

if [ ! -d "$qt_prefix" ]; then
  # One build at a time: a second run waits for the first and takes its Qt.
  "${as_root[@]}" mkdir -p "$cache"
  [ -w "$cache" ] || "${as_root[@]}" chown "$(id -u):$(id -g)" "$cache"
  exec 8>"$qt_prefix.lock"
  flock 8
  [ -d "$qt_prefix" ] || build_qt
  flock -u 8
fi
if [ $qt_only -eq 1 ]; then
  echo "$qt_prefix"
  exit 0
fi

# --- The program -------------------------------------------------------------

# The compiler's runtime, where the compiler itself finds it.
mingw_runtime=()
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
  path=$("$mingw-g++-posix" -print-file-name="$dll")
  [ -f "$path" ] || { echo "$mingw-g++-posix does not find $dll" >&2; exit 1; }
  mingw_runtime+=("$(realpath "$path")")
done

echo "== Vaardigheidstest for Windows ($build)"
tests_flag=OFF
[ $with_tests -eq 1 ] && tests_flag=ON
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVAARDIGHEIDSTEST_TESTS=$tests_flag \
  ${VAARDIGHEIDSTEST_LINUX_PROGRAM:+"-DVAARDIGHEIDSTEST_LINUX_PROGRAM=$VAARDIGHEIDSTEST_LINUX_PROGRAM"} >/dev/null
cmake --build "$build" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }

# The folder that runs on any 64-bit Windows 10 or 11: the program, the Qt
# libraries and the platform plugin it loads, the compiler's runtime, Qt's
# Dutch texts, the licence, and the window's font with its own licence. No
# image plugin: the logo and the icon are uncompressed BMPs, read without one.
folder=$build/Vaardigheidstest
rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/translations"
cp "$build/Vaardigheidstest.exe" "$folder/"
cp "$qt_prefix/bin/Qt6Core.dll" "$qt_prefix/bin/Qt6Gui.dll" "$qt_prefix/bin/Qt6Widgets.dll" "$folder/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "${mingw_runtime[@]}" "$folder/"
cp "$(qmake6 -query QT_INSTALL_TRANSLATIONS)/qtbase_nl.qm" "$folder/translations/"
# The licence goes with every copy; as a .txt it opens with a click on Windows.
sed 's/$/\r/' "$root/LICENSE" >"$folder/LICENSE.txt"
# The metric-compatible Tahoma, for a Windows without Tahoma of its own: the
# program loads it from its own folder. Its licence goes with it.
tahoma=$(dpkg-query -L fonts-wine | grep '/tahoma\.ttf$' | head -1)
[ -f "$tahoma" ] || { echo "no tahoma.ttf in the package fonts-wine" >&2; exit 1; }
cp "$tahoma" "$folder/tahoma.ttf"
{
  echo "tahoma.ttf is the Wine project's metric-compatible Tahoma, as Debian's"
  echo "package fonts-wine $(dpkg-query -W -f='${Version}' fonts-wine) ships it. Its source is fonts/tahoma.sfd"
  echo "in the Wine sources (Debian's source package wine). Its copyright and"
  echo "licence, from that package's copyright file:"
  echo
  awk '/^Files: \*$/{p=1} p&&/^$/{exit} p' /usr/share/doc/fonts-wine/copyright
  echo
  cat /usr/share/common-licenses/LGPL-2.1
} | sed 's/$/\r/' >"$folder/tahoma-LICENSE.txt"
# The release carries no debugging symbols.
find "$folder" \( -name '*.dll' -o -name '*.exe' \) -exec "$mingw-strip" --strip-unneeded {} +

zip_file=$build/Vaardigheidstest-$version-win64.zip
rm -f "$zip_file"
(cd "$build" && zip -q -X -r "$zip_file" Vaardigheidstest)
echo "ok: $zip_file"

setup_file=$build/Vaardigheidstest-$version-setup.exe
packaging/windows/build-setup.sh "$folder" "$version" "$setup_file"
echo "ok: $setup_file"

# The same folder as an MSI package, for the tools school IT deploys with.
msi_file=$build/Vaardigheidstest-$version-win64.msi
packaging/windows/build-msi.sh "$folder" "$version" "$msi_file"
echo "ok: $msi_file"
