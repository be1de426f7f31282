#!/usr/bin/env bash
# Renders vaardigheidstest.svg into the PNG sizes of the hicolor icon theme,
# packs 16, 32, 48 and 256 px into the Windows icon vaardigheidstest.ico, and
# writes 16, 32 and 48 px as the uncompressed BMPs the program embeds for its
# window (window/). Needs rsvg-convert (librsvg2-bin), ImageMagick's
# /usr/bin/convert and python3.
set -euo pipefail

cd "$(dirname "$0")"
svg=vaardigheidstest.svg
convert=/usr/bin/convert

for tool in rsvg-convert "$convert" python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

for size in 16 24 32 48 64 128 256; do
  dir="hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png "$svg" --output "$dir/vaardigheidstest.png"
done

# -strip keeps creation dates out of the embedded PNG, so reruns give the same bytes.
"$convert" hicolor/{16x16,32x32,48x48,256x256}/apps/vaardigheidstest.png -strip vaardigheidstest.ico
mkdir -p window
for size in 16 32 48; do
  python3 ../make_uncompressed_bmp.py "hicolor/${size}x${size}/apps/vaardigheidstest.png" "window/vaardigheidstest-$size.bmp"
done
echo "wrote $(pwd)/hicolor/*/apps/vaardigheidstest.png, $(pwd)/vaardigheidstest.ico and $(pwd)/window/*.bmp"
