#!/usr/bin/env bash
# Takes the pictures of HANDLEIDING.md anew from the real program. The smoke
# test that closes the program on each of its screens saves a picture of every
# screen, on an Xvfb server of its own, into the build directory; four of them
# are copied here at the window's own size (620 x 579), without metadata and
# in as few colours as they hold, so they stay small and come out the same
# bytes for the same screens.
# usage: docs/screens/refresh.sh [BUILD_DIR]   (default build/, configured with the tests)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
# ImageMagick itself, whatever else on PATH answers to its name.
convert=/usr/bin/convert
compare=/usr/bin/compare

cmake --build "$build" --target vaardigheidstest xwindow_probe
ctest --test-dir "$build" -R '^smoke\.close_on_each_screen$' --output-on-failure

declare -A pictures=(
  [intro]=screen-00-intro
  [check-6]=screen-06-check-6
  [result]=screen-10-result
  [error-list]=screen-11-error-list
)
for name in "${!pictures[@]}"; do
  source_picture=$build/${pictures[$name]}.png
  picture=$here/$name.png
  [ -f "$source_picture" ] || { echo "refresh: $source_picture was not made" >&2; exit 1; }
  # A palette when the screen has at most 256 colours (a classic window has
  # far fewer), full colour otherwise; best compression; no time or text chunks.
  colours=$("$convert" "$source_picture" -format %k info:)
  format=PNG24
  [ "$colours" -le 256 ] && format=PNG8
  "$convert" "$source_picture" -strip -define png:compression-level=9 -define png:compression-filter=5 \
    -define png:exclude-chunks=date,time "$format:$picture.tmp"
  # The copy must show exactly the pixels the test saw.
  differing=$("$compare" -metric AE "$source_picture" "$picture.tmp" null: 2>&1 || true)
  [ "$differing" = 0 ] || { rm -f "$picture.tmp"; echo "refresh: $name.png differs from the screen in $differing pixels" >&2; exit 1; }
  mv -f "$picture.tmp" "$picture"
  echo "ok: docs/screens/$name.png ($colours colours, $(stat -c %s "$picture") bytes)"
done
