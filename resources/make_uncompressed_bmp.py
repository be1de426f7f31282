#!/usr/bin/env python3
"""make_uncompressed_bmp.py PNG BMP: the PNG's pixels as an uncompressed BMP.

32 bits per pixel, rows top-down, each pixel blue, green, red and a fourth
byte: in memory exactly the picture Qt draws (QImage::Format_RGB32, or
Format_ARGB32 with alpha), so the program shows it without decoding anything
(src/toolkit/drawing/EmbeddedPicture.cpp). An opaque picture gets the plain header and
255 in the fourth byte; one with transparency the header that names the
fourth byte alpha. ImageMagick (/usr/bin/convert) reads the PNG; the output
is the same on rerun.
"""
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"


def main(png, bmp):
    facts = subprocess.run([CONVERT, png, "-format", "%w %h %[opaque]", "info:"],
                           check=True, capture_output=True, text=True).stdout.split()
    width, height, opaque = int(facts[0]), int(facts[1]), facts[2].lower() == "true"
    pixels = subprocess.run([CONVERT, png] + (["-alpha", "off"] if opaque else []) + ["-depth", "8", "BGRA:-"],
                            check=True, capture_output=True).stdout
    if len(pixels) != width * height * 4:
        sys.exit(f"make_uncompressed_bmp: {len(pixels)} bytes of pixels for {width} x {height}")
    if opaque:
        info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    else:
        # The version 4 header: bit fields (3) with the four channels' masks,
        # in the Windows colour space ("Win "), no end points or gamma.
        info = struct.pack("<IiiHHIIiiII", 108, width, -height, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
        info += struct.pack("<IIII4s", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, b" niW") + bytes(48)
    # The pixels start at a multiple of 16 bytes into the file.
    pixels_at = (14 + len(info) + 15) // 16 * 16
    header = struct.pack("<2sIHHI", b"BM", pixels_at + len(pixels), 0, 0, pixels_at) + info
    with open(bmp, "wb") as out:
        out.write(header + bytes(pixels_at - len(header)) + pixels)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_uncompressed_bmp.py PNG BMP")
    main(sys.argv[1], sys.argv[2])
