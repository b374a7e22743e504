#!/usr/bin/env python3
"""Writes the seed corpus of the assets fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 the kind (0 content catalogue, 1 sprite-sheet file), then the file.
"""
import json
import lzma
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

CATALOG, SHEET = b"\x00", b"\x01"


def seven_bit(value):
    out = bytearray()
    while True:
        group = value & 0x7F
        value >>= 7
        out.append(group | (0x80 if value else 0))
        if not value:
            return bytes(out)


def packed(content, codec=5, zeros=0, unpacked=None):
    stream = lzma.compress(content, format=lzma.FORMAT_ALONE)
    length = len(content) if unpacked is None else unpacked
    return b"\x00" * zeros + bytes([0x70, codec]) + seven_bit(length) + seven_bit(len(stream)) + stream


def png(width, height, cell):
    """An RGBA image, one colour per cell of cell x cell pixels."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            index = (y // cell) * (width // cell) + x // cell
            rows += bytes([(index * 37) % 256, (index * 71 + 40) % 256, (index * 13 + 90) % 256, 255])

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")


def catalog(entries):
    return CATALOG + json.dumps(entries).encode()


sheet = png(384, 384, 32)
seeds = {
    "catalog-valid": catalog([
        {"type": "sprite", "file": "a.bmp", "spritetype": 1, "firstspriteid": 1, "lastspriteid": 72},
        {"type": "sprite", "file": "b.bmp", "spritetype": 0, "firstspriteid": 201, "lastspriteid": 344},
        {"type": "appearances", "file": "appearances.dat"},
    ]),
    "catalog-duplicate-sheet": catalog([
        {"type": "sprite", "file": "a.bmp", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
        {"type": "sprite", "file": "a.bmp", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288},
    ]),
    "catalog-odd-values": catalog([
        {"type": "sprite", "file": "x", "spritetype": 9, "firstspriteid": 1, "lastspriteid": 2},
        {"type": "sprite", "file": "y", "spritetype": 0, "firstspriteid": 1.5, "lastspriteid": "2"},
        {"type": "sprite", "file": "z", "spritetype": 3, "firstspriteid": 500, "lastspriteid": -1},
        7, "text", None,
    ]),
    "catalog-object": CATALOG + b'{"type": "sprite"}',
    "catalog-broken-json": CATALOG + b'[{"type": "sprite", "file": ',
    "sheet-packed": SHEET + packed(sheet),
    "sheet-codec-10-leading-zero": SHEET + packed(sheet, codec=10, zeros=1),
    "sheet-plain-png": SHEET + sheet,
    "sheet-truncated": SHEET + packed(sheet)[:200],
    "sheet-claims-4gib": SHEET + packed(b"tiny", unpacked=4 << 30),
    "sheet-unknown-codec": SHEET + packed(sheet, codec=7),
    "sheet-garbage-image": SHEET + packed(b"not an image at all" * 20),
}
write_corpus(seeds)
