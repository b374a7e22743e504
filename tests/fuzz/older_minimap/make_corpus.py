#!/usr/bin/env python3
"""Writes the seed corpus of the older minimap import fuzz target (run from this folder; output in corpus/)."""
import base64
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

LAYER = 256 * 256
STANDALONE = b"\x00"
FLASH = b"\x01"
MARKERS = b"\x02"
TILE_PNG = b"\x03"


def marker(x, y, symbol, text):
    data = text.encode("utf-8")
    return struct.pack("<IIIH", x, y, symbol, len(data)) + data


def layers(colour=12, cost=100):
    return bytes([colour]) * LAYER + bytes([cost]) * LAYER


def png(width, height, pixels=None, colour_type=3, cut=None):
    """A PNG as the client writes its tiles: one palette byte per field, or whatever the arguments make of it."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    palette = b"".join(bytes([i // 36 % 6 * 51, i // 6 % 6 * 51, i % 6 * 51]) for i in range(256))
    rows = pixels if pixels is not None else b"".join(b"\x00" + bytes([(x + y) % 216 for x in range(width)])
                                                      for y in range(height))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if colour_type == 3:
        data += chunk(b"PLTE", palette)
    data += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    return data[:cut] if cut is not None else data


def line(x=32256, y=31744, z=7, colour=None, cost=None, markers=None, **extra):
    colour = zlib.compress(bytes([12]) * LAYER) if colour is None else colour
    cost = zlib.compress(bytes([100]) * LAYER) if cost is None else cost
    area = {"x": x, "y": y, "z": z, "colordata": base64.b64encode(colour).decode(),
            "waypoints": base64.b64encode(cost).decode(),
            "mapmarkers": markers if markers is not None else [{"x": x + 3, "y": y + 4, "z": z, "type": 2,
                                                                  "description": "Depot"}]}
    area.update(extra)
    return json.dumps(area).encode()


seeds = {
    "standalone-no-markers": STANDALONE + layers(),
    "standalone-two-markers": STANDALONE + layers() + struct.pack("<I", 2) + marker(32260, 31750, 3, "Shop")
    + marker(32270, 31760, 300, "\u00dcber"),
    "standalone-cut-marker": STANDALONE + layers() + struct.pack("<I", 2) + marker(32260, 31750, 3, "Shop")[:-2],
    "standalone-huge-count": STANDALONE + layers() + struct.pack("<I", 0xFFFFFFFF) + struct.pack("<II", 1, 2),
    "standalone-short": STANDALONE + bytes(100000),
    "flash-one-area": FLASH + line() + b"\n",
    "flash-two-areas-and-noise": FLASH + line() + b"\n" + b"not json\n" + line(x=32512, z=6, markers=[]) + b"\r\n",
    "flash-short-layer": FLASH + line(colour=zlib.compress(bytes(LAYER - 1))) + b"\n",
    "flash-not-zlib": FLASH + line(cost=b"\x78\x9c broken") + b"\n",
    "flash-odd-values": FLASH + line(x=1e300, y=-5, z="7", markers=[7, {"x": 1.5, "y": None, "z": 7, "type": 2},
                                                                 {"x": 1, "y": 2, "z": 3, "type": 9}]) + b"\n",
    "flash-wrong-types": FLASH + b'{"x": 1, "y": 2, "z": 3, "colordata": 5, "waypoints": [], "mapmarkers": {}}\n',
    "flash-empty": FLASH,
    # "mapmarkers" twice in one area: the later list counts (Qt's reader loses the first, a leak of Qt's own).
    "flash-markers-twice": FLASH + b'{"mapmarkers": [{"x": 32259, "y": 31748, "z": 7, "type": 1, '
    + b'"description": "Gate"}], ' + line()[1:] + b"\n",
    # The marker file: repeated (coordinate {x, y, z}, symbol, text, timestamp) records.
    "markers-two": MARKERS + bytes.fromhex("0A100A06080110021803100" "71A0241622000")
    + bytes.fromhex("0A10" "0A07" "08C801" "1064" "1807" "10AC02" "1A00" "2000"),
    "markers-cut": MARKERS + bytes.fromhex("0A100A060801100218031007120241"),
    "markers-wrong-wire-types": MARKERS + bytes.fromhex("0D01020304 0A03FFFFFF".replace(" ", "")),
    "markers-empty": MARKERS,
    # Colour files of a tile in the minimap folder: a whole tile, one announcing a huge size over a few bytes, a
    # small one, a cut one and one of another colour type.
    "tile-png-whole": TILE_PNG + png(256, 256),
    "tile-png-huge-header": TILE_PNG + png(100000, 100000, pixels=b"\x00" * 64),
    "tile-png-small": TILE_PNG + png(16, 16),
    "tile-png-cut": TILE_PNG + png(256, 256, cut=500),
    "tile-png-grey": TILE_PNG + png(256, 256, colour_type=0),
}
write_corpus(seeds)
