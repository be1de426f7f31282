#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk, the Shell Link binary format) as Explorer
does, without Windows: prints its target, its "Start in" folder, its
arguments and its icon as name=value lines.

usage: read_shortcut.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = (
    1 << bit for bit in range(8))
HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def narrow_string(data, at):
    return data[at:data.index(b"\0", at)].decode("latin-1")


def wide_string(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def read(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = HEADER_SIZE
    fields = {}
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags, _, base_offset, _, suffix_offset = struct.unpack_from("<7I", data, at)
        if info_flags & 1:  # a local path: its base, then the common suffix
            if header_size >= 0x24:
                base_unicode, suffix_unicode = struct.unpack_from("<2I", data, at + 0x1C)
                fields["target"] = wide_string(data, at + base_unicode) + wide_string(data, at + suffix_unicode)
            else:
                fields["target"] = narrow_string(data, at + base_offset) + narrow_string(data, at + suffix_offset)
        at += size
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative_path"), (HAS_WORKING_DIR, "working_dir"),
                       (HAS_ARGUMENTS, "arguments"), (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            width = 2 if flags & IS_UNICODE else 1
            # Some writers (Wine's) count a closing NUL as well: it is no part of the text.
            fields[name] = data[at:at + width * count].decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += width * count
    return fields


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as shortcut:
        fields = read(shortcut.read())
    for name in ("target", "relative_path", "working_dir", "arguments", "icon"):
        print(f"{name}={fields.get(name, '')}")


if __name__ == "__main__":
    main()
