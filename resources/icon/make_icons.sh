#!/usr/bin/env bash
# Renders vaardigheidstest.svg into the PNG sizes of the hicolor icon theme and
# packs 16, 32, 48 and 256 px into the Windows icon vaardigheidstest.ico.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's /usr/bin/convert.
set -euo pipefail

cd "$(dirname "$0")"
svg=vaardigheidstest.svg
convert=/usr/bin/convert

for tool in rsvg-convert "$convert"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

for size in 16 24 32 48 64 128 256; do
  dir="hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png "$svg" --output "$dir/vaardigheidstest.png"
done

# -strip keeps creation dates out of the embedded PNG, so reruns give the same bytes.
"$convert" hicolor/{16x16,32x32,48x48,256x256}/apps/vaardigheidstest.png -strip vaardigheidstest.ico
echo "wrote $(pwd)/hicolor/*/apps/vaardigheidstest.png and $(pwd)/vaardigheidstest.ico"
