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


def marker(x, y, symbol, text):
    data = text.encode("utf-8")
    return struct.pack("<IIIH", x, y, symbol, len(data)) + data


def layers(colour=12, cost=100):
    return bytes([colour]) * LAYER + bytes([cost]) * LAYER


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
    # The marker file: repeated (coordinate {x, y, z}, symbol, text, timestamp) records.
    "markers-two": MARKERS + bytes.fromhex("0A100A06080110021803100" "71A0241622000")
    + bytes.fromhex("0A10" "0A07" "08C801" "1064" "1807" "10AC02" "1A00" "2000"),
    "markers-cut": MARKERS + bytes.fromhex("0A100A060801100218031007120241"),
    "markers-wrong-wire-types": MARKERS + bytes.fromhex("0D01020304 0A03FFFFFF".replace(" ", "")),
    "markers-empty": MARKERS,
}
write_corpus(seeds)
