#!/usr/bin/env python3
"""Draws the course logo and writes it as resources/logo.jpg.

The artwork (monitor with a check mark, keyboard and mouse) is drawn here
with anti-aliased signed-distance shapes into a PPM; ImageMagick then sets
the two lines of text in URW Gothic (Debian package fonts-urw-base35) and
encodes a baseline JPEG of 320 x 199 pixels with three YCbCr components.

The window shows the picture in a box 6 rows shorter than the picture, so
the bottom 6 rows hold nothing but background.

Usage: python3 resources/logo/make_logo.py [output.jpg]
"""

import math
import os
import struct
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 320, 199

CONVERT = "/usr/bin/convert"
FONT_TITLE = "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf"
FONT_SUBTITLE = "/usr/share/fonts/opentype/urw-base35/URWGothic-Book.otf"

NAVY = (0x1B, 0x3A, 0x5C)
BLUE = (0x2E, 0x86, 0xC1)
SCREEN = (0xEA, 0xF4, 0xFC)
GREEN = (0x2F, 0x9E, 0x44)
KEY = (0xC9, 0xDC, 0xEE)
BACKGROUND_TOP = (0xFF, 0xFF, 0xFF)
BACKGROUND_BOTTOM = (0xE6, 0xF0, 0xFA)

TITLE = "Vaardigheidstest"
SUBTITLE = "Computercursus"


def round_box(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def sdf(px, py):
        qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r

    return (x0, y0, x1, y1), sdf


def polyline(points, width):
    half = width / 2
    segments = list(zip(points, points[1:]))

    def segment_distance(px, py, a, b):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
        t = min(max(t, 0.0), 1.0)
        return math.hypot(px - ax - t * dx, py - ay - t * dy)

    def sdf(px, py):
        return min(segment_distance(px, py, a, b) for a, b in segments) - half

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), sdf


def ellipse(cx, cy, rx, ry):
    def sdf(px, py):
        k = math.hypot((px - cx) / rx, (py - cy) / ry)
        return (k - 1.0) * min(rx, ry)

    return (cx - rx, cy - ry, cx + rx, cy + ry), sdf


def keyboard_keys(x0, x1, top, key_w, key_h, gap):
    """One full row of keys and a row with a space bar in the middle."""
    shapes = []
    count = int((x1 - x0 + gap) // (key_w + gap))
    row_w = count * (key_w + gap) - gap
    start = (x0 + x1 - row_w) / 2
    second = top + key_h + gap
    side = 3
    for i in range(count):
        left = start + i * (key_w + gap)
        shapes.append(round_box(left, top, left + key_w, top + key_h, 1.2))
        if i < side or i >= count - side:
            shapes.append(round_box(left, second, left + key_w, second + key_h, 1.2))
    bar_left = start + side * (key_w + gap)
    bar_right = start + (count - side) * (key_w + gap) - gap
    shapes.append(round_box(bar_left, second, bar_right, second + key_h, 1.2))
    return shapes


def artwork():
    """The picture mark, as (colour, shape) pairs painted in order."""
    cx = 154  # monitor and keyboard; the mouse sits to their right
    items = [
        (NAVY, round_box(cx - 42, 10, cx + 42, 70, 7)),         # monitor housing
        (SCREEN, round_box(cx - 36, 16, cx + 36, 62, 3)),       # screen
        (GREEN, polyline([(cx - 17, 40), (cx - 6, 51), (cx + 17, 27)], 7)),
        (NAVY, round_box(cx - 7, 68, cx + 7, 79, 0.5)),         # neck
        (NAVY, round_box(cx - 22, 77, cx + 22, 83, 3)),         # foot
        (NAVY, round_box(cx - 50, 88, cx + 50, 106, 4)),        # keyboard
    ]
    items += [(KEY, key) for key in keyboard_keys(cx - 47, cx + 47, 91, 6, 5.5, 2)]
    items += [
        (NAVY, ellipse(cx + 63, 97, 7.5, 10)),                  # mouse
        (KEY, polyline([(cx + 63, 89.5), (cx + 63, 94)], 1.6)),  # mouse button split
    ]
    return items


def background(y):
    t = y / (HEIGHT - 1)
    return tuple(a + (b - a) * t for a, b in zip(BACKGROUND_TOP, BACKGROUND_BOTTOM))


def render():
    pixels = [[list(background(y)) for _ in range(WIDTH)] for y in range(HEIGHT)]
    for colour, ((x0, y0, x1, y1), sdf) in artwork():
        for y in range(max(0, int(y0) - 1), min(HEIGHT, int(y1) + 2)):
            row = pixels[y]
            for x in range(max(0, int(x0) - 1), min(WIDTH, int(x1) + 2)):
                cover = min(max(0.5 - sdf(x + 0.5, y + 0.5), 0.0), 1.0)
                if cover > 0.0:
                    pixel = row[x]
                    for c in range(3):
                        pixel[c] += (colour[c] - pixel[c]) * cover
    data = bytearray()
    for row in pixels:
        for pixel in row:
            data.extend(int(round(v)) for v in pixel)
    return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(data)


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def encode(ppm_path, jpeg_path):
    subprocess.run(
        [
            CONVERT, ppm_path,
            "-gravity", "north",
            "-font", FONT_TITLE, "-pointsize", "33", "-fill", hex_colour(NAVY),
            "-annotate", "+0+116", TITLE,
            "-font", FONT_SUBTITLE, "-pointsize", "19", "-fill", hex_colour(BLUE),
            "-annotate", "+0+156", SUBTITLE,
            "-strip",
            "-interlace", "none", "-quality", "90", "-sampling-factor", "2x2",
            jpeg_path,
        ],
        check=True,
    )


def jpeg_frame(path):
    """Returns (marker, height, width, components) of the JPEG's frame header."""
    with open(path, "rb") as f:
        data = f.read()
    pos = 2
    while pos + 4 <= len(data):
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
            return marker, height, width, data[pos + 9]
        pos += 2 + length
    raise ValueError(path + ": no frame header")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "logo.jpg")
    with tempfile.TemporaryDirectory() as tmp:
        ppm_path = os.path.join(tmp, "logo.ppm")
        with open(ppm_path, "wb") as f:
            f.write(render())
        encode(ppm_path, output)
    marker, height, width, components = jpeg_frame(output)
    if (marker, width, height, components) != (0xC0, WIDTH, HEIGHT, 3):
        sys.exit("%s: expected a baseline 320x199 colour JPEG, got SOF%d %dx%d with %d components"
                 % (output, marker - 0xC0, width, height, components))
    print("wrote", os.path.normpath(output))


if __name__ == "__main__":
    main()
