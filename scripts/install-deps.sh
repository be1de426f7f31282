#!/usr/bin/env bash
# Installs the Debian packages a job needs, when missing: the one place the
# project's scripts install packages from.
# Usage: install-deps.sh PROFILE...
#   run            build the program and start it (scripts/run.sh)
#   package        build the Debian package (scripts/package.sh, install.sh)
#   windows        build the Windows folder, zip and installer (build-windows.sh)
#   test-linux     the Linux build's test suites (ctest in a build with the
#                  tests, as README.md's developer section makes one) and the
#                  package's checks: no Windows build, no Wine
#   test           everything scripts/test.sh needs: the above, the Linux
#                  suites, the package's checks and the Windows tests under Wine
#   smoke          the installed package's smoke test on Xvfb (in the
#                  throwaway root tests/packaging/round_trip.sh installs into)
#   fresh-machine  make a fresh Debian root (scripts/fresh-machine.sh)
# Progress goes to stderr.
set -euo pipefail

# The program: CMake (with make as its default generator), the compiler, Qt
# with its Dutch texts, XCB (window frames on X11) and the window font.
run=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev fonts-wine qt6-translations-l10n)
# CPack's dependencies of the program through dpkg-shlibdeps, which needs file.
package=("${run[@]}" dpkg-dev file)
# Qt for Windows from Debian's own qt6-base source (apt-get source unpacks it
# with dpkg-source), built with Ninja and MinGW-w64 against Debian's Qt host
# tools; then the program, the zip, the installer and the MSI package (wixl,
# and msitools for what wixl does not write);
# the window's font from fonts-wine goes with the program.
windows=(cmake ninja-build gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev
         qt6-translations-l10n fonts-wine dpkg-dev xz-utils zip nsis wixl msitools)
# GoogleTest; the real program on Xvfb (with and without a window manager,
# other keyboard layouts, other densities set with xrdb, with and without a
# session bus, the accessibility tree); pictures compared; system calls and
# memory watched; the package's files, documents and lintian (python3 reads
# the metainfo); the bench (in Dutch: the locale's definition to make it
# from where the system has none); the desktops people run: GNOME's compositor
# headless with XWayland and Qt's Wayland plugin, KDE Plasma's window
# manager on X11 and on Wayland with its Breeze title bars (the same package
# names on Debian 12 and 13), the IBus and fcitx5 input methods with Qt's
# front ends; the locale sources (locales) for dead keys under locales the
# test makes itself; a font for the characters Tahoma lacks (the
# error lines that quote them); git for the package built again from a copy
# of the sources; a wall clock set during a run (libfaketime).
test_linux=("${package[@]}"
            libgtest-dev xvfb xauth x11-utils x11-xkb-utils x11-xserver-utils xdotool openbox imagemagick
            mutter xwayland qt6-wayland kwin-x11 kwin-wayland kwin-style-breeze ibus fcitx5 fcitx5-frontend-qt6 fonts-dejavu-core
            strace valgrind dbus dbus-x11 at-spi2-core python3-pyatspi orca procps
            desktop-file-utils appstream lintian mandoc groff-base
            libxcb-damage0-dev locales python3 git libfaketime)
# The Windows build with its suites (GoogleTest's sources, compiled for it)
# and its tests under Wine (unzip for the portable zip, python3 reads the
# shortcuts).
test=("${test_linux[@]}" "${windows[@]}" googletest wine wine64 unzip)
smoke=(xvfb xauth x11-utils xdotool imagemagick)
fresh_machine=(debootstrap debian-archive-keyring git)

usage="usage: $0 run|package|windows|test-linux|test|smoke|fresh-machine..."
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
wanted=()
for profile in "$@"; do
  case "$profile" in
    run)           wanted+=("${run[@]}") ;;
    package)       wanted+=("${package[@]}") ;;
    windows)       wanted+=("${windows[@]}") ;;
    test-linux)    wanted+=("${test_linux[@]}") ;;
    test)          wanted+=("${test[@]}") ;;
    smoke)         wanted+=("${smoke[@]}") ;;
    fresh-machine) wanted+=("${fresh_machine[@]}") ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}" >&2
started=$(date +%s)
# Others may be installing at the same time: wait for apt's lock.
apt=(apt-get -o DPkg::Lock::Timeout=900 -qq)
"${as_root[@]}" "${apt[@]}" update >&2
# env: sudo does not pass the environment through.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
echo "Installed ${#missing[@]} packages (and what they need) in $(( $(date +%s) - started )) s" >&2
