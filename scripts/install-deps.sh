#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
# Usage: install-deps.sh run|test
set -euo pipefail

run_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev fonts-wine qt6-translations-l10n)
# Native tests, the real program on Xvfb (with and without window managers,
# other keyboard layouts, with and without a session bus), the Debian package's
# checks, and the Windows build with its tests under Wine.
test_packages=(libgtest-dev googletest xvfb xauth x11-utils x11-xkb-utils x11-xserver-utils xdotool
               openbox metacity imagemagick strace valgrind dbus dbus-x11 at-spi2-core python3-pyatspi
               desktop-file-utils appstream dpkg-dev file lintian mandoc groff-base
               libxcb-damage0-dev libxcb-composite0-dev hyperfine
               mingw-w64 wine wine64 nsis wixl zip unzip)

case "${1:-run}" in
  run)  wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)    echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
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
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
