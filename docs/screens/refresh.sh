#!/usr/bin/env bash
# Takes the pictures of HANDLEIDING.md anew from the real program. session.sh
# goes through one test as a participant does, with pauses, on an Xvfb server
# of its own (about three minutes), and saves six of its screens; given the
# Windows build, windows_session.sh saves two screens of Vaardigheidstest.exe
# under Wine. Each is copied here at the window's own size (620 x 579),
# without metadata and in as few colours as it holds, so the pictures stay
# small and come out the same bytes for the same screens.
# usage: docs/screens/refresh.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
#   BUILD_DIR          default build/, configured with the tests
#   WINDOWS_BUILD_DIR  default build-windows/, made by scripts/build-windows.sh
#                      --tests; without it only the Linux build's pictures are taken
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
windows_build=${2:-$root/build-windows}
# ImageMagick itself, whatever else on PATH answers to its name.
convert=/usr/bin/convert
compare=/usr/bin/compare

work=$(mktemp -d "${TMPDIR:-/tmp}/guide-screens.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target vaardigheidstest xwindow_probe
bash "$here/session.sh" "$build/vaardigheidstest" "$build/tests/smoke/xwindow_probe" "$work"
names=(intro check-5 check-6 check-8 result error-list)

if [ -f "$windows_build/Vaardigheidstest/Vaardigheidstest.exe" ]; then
  bash "$here/windows_session.sh" "$windows_build" "$work"
  names+=(windows-intro windows-high-contrast)
else
  echo "note: no Windows build in $windows_build: the pictures of the Windows build are left as they are" >&2
fi

for name in "${names[@]}"; do
  source_picture=$work/$name.png
  picture=$here/$name.png
  [ -f "$source_picture" ] || { echo "refresh: $name.png was not made" >&2; exit 1; }
  # A palette when the screen has at most 256 colours (a classic window has
  # far fewer), full colour otherwise; best compression; no time or text chunks.
  colours=$("$convert" "$source_picture" -format %k info:)
  format=PNG24
  [ "$colours" -le 256 ] && format=PNG8
  "$convert" "$source_picture" -strip -define png:compression-level=9 -define png:compression-filter=5 \
    -define png:exclude-chunks=date,time "$format:$picture.tmp"
  # The copy must show exactly the pixels the session saw.
  differing=$("$compare" -metric AE "$source_picture" "$picture.tmp" null: 2>&1 || true)
  [ "$differing" = 0 ] || { rm -f "$picture.tmp"; echo "refresh: $name.png differs from the screen in $differing pixels" >&2; exit 1; }
  mv -f "$picture.tmp" "$picture"
  echo "ok: docs/screens/$name.png ($colours colours, $(stat -c %s "$picture") bytes)"
done
