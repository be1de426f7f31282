#!/usr/bin/env python3
"""Writes resources/logo.bmp: the pixels of resources/logo.png, uncompressed.

A BMP of 32 bits per pixel, rows top-down, each pixel blue, green, red and an
unused byte of 255: in memory exactly the picture the window draws, so the
program shows it without decoding anything (toolkit/EmbeddedPicture.cpp).
ImageMagick (/usr/bin/convert) reads the PNG; the output is the same on rerun.
"""
import pathlib
import struct
import subprocess
import sys

resources = pathlib.Path(__file__).resolve().parent.parent
png = resources / "logo.png"
bmp = resources / "logo.bmp"

size = subprocess.run(["/usr/bin/convert", str(png), "-format", "%w %h", "info:"],
                      check=True, capture_output=True, text=True).stdout.split()
width, height = int(size[0]), int(size[1])
pixels = subprocess.run(["/usr/bin/convert", str(png), "-alpha", "off", "-depth", "8", "BGRA:-"],
                        check=True, capture_output=True).stdout
if len(pixels) != width * height * 4:
    sys.exit(f"make_logo_bmp: {len(pixels)} bytes of pixels for {width} x {height}")

# The pixels start at a multiple of 16 bytes into the file.
pixels_at = 64
info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
header = struct.pack("<2sIHHI", b"BM", pixels_at + len(pixels), 0, 0, pixels_at) + info
bmp.write_bytes(header + bytes(pixels_at - len(header)) + pixels)
