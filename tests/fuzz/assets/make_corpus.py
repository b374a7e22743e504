#!/usr/bin/env python3
"""Writes the seed corpus of the assets fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 the kind (0 content catalogue, 1 sprite-sheet file, 2 appearances file, 3 static data file,
4 static map data file), then the file.
"""
import json
import lzma
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import varint, write_corpus  # noqa: E402

CATALOG, SHEET, APPEARANCES, STATIC_DATA, STATIC_MAP_DATA = b"\x00", b"\x01", b"\x02", b"\x03", b"\x04"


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


def number(field, value):
    return varint(field << 3) + varint(value)


def message(field, *parts):
    body = b"".join(parts)
    return varint(field << 3 | 2) + varint(len(body)) + body


def sprite_info(width, height, depth, layers, first, count, phases=0, loop=None):
    parts = [number(1, width), number(2, height), number(3, depth), number(4, layers)]
    parts += [number(5, first + i) for i in range(count)]
    if phases:
        animation = [message(6, number(1, 100), number(2, 200)) for _ in range(phases)]
        if loop is not None:
            animation.insert(0, number(4, loop))
        parts.append(message(6, *animation))
    return message(3, *parts)


def frame_group(group, info):
    return message(2, number(1, group), info)


def appearance(kind, id, *parts):
    return message(kind, number(1, id), *parts)


OBJECT, OUTFIT, EFFECT, MISSILE = 1, 2, 3, 4
IDLE, MOVING, INITIAL = 0, 1, 2
effect13 = appearance(EFFECT, 13, frame_group(INITIAL, sprite_info(1, 1, 1, 1, 1, 3, phases=3)))
special_ids = message(5, number(1, 100), number(2, 101), number(3, 102))
appearances_valid = b"".join([
    appearance(OBJECT, 100, frame_group(INITIAL, sprite_info(4, 2, 1, 1, 10, 8)),
               message(3, number(6, 1), message(36, number(1, 15), number(2, 100)))),
    appearance(OBJECT, 101, frame_group(INITIAL, sprite_info(4, 3, 1, 1, 20, 12)), message(3, number(19, 1))),
    appearance(OBJECT, 103, frame_group(INITIAL, sprite_info(2, 1, 1, 1, 40, 2)), message(3, number(20, 1))),
    appearance(OUTFIT, 130, frame_group(IDLE, sprite_info(4, 3, 1, 2, 145, 24)),
               frame_group(MOVING, sprite_info(1, 3, 1, 2, 145, 12, phases=2, loop=1)), message(3, number(49, 1))),
    effect13,
    appearance(MISSILE, 5, frame_group(INITIAL, sprite_info(3, 3, 1, 1, 50, 9))),
    special_ids,
])
seeds_appearances = {
    "appearances-valid": APPEARANCES + appearances_valid,
    "appearances-empty": APPEARANCES,
    "appearances-truncated": APPEARANCES + appearances_valid[:57],
    # A pattern of 2^31 columns over two sprites.
    "appearances-huge-pattern": APPEARANCES + appearance(OBJECT, 7, frame_group(INITIAL, sprite_info(1 << 31, 1, 1, 1, 1, 2)))
    + effect13,
    "appearances-cumulative-liquid": APPEARANCES + appearance(OBJECT, 7, message(3, number(6, 1), number(12, 1))),
    "appearances-promoted-vocation": APPEARANCES + appearance(OBJECT, 7, message(3, message(36, number(1, 3), number(2, 7), number(5, 10)))),
    "appearances-without-effect-13": APPEARANCES + appearance(OBJECT, 100, frame_group(INITIAL, sprite_info(1, 1, 1, 1, 1, 1))),
    # Three phases announced for a single sprite position, animated.
    "appearances-phases-past-sprites": APPEARANCES + appearance(EFFECT, 13, frame_group(INITIAL, sprite_info(1, 1, 1, 1, 1, 1, phases=3))),
}


def catalog(entries):
    return CATALOG + json.dumps(entries).encode()


sheet = png(384, 384, 32)

def text(field, value):
    data = value.encode()
    return varint(field << 3 | 2) + varint(len(data)) + data


outfit = message(3, number(1, 130), message(2, number(1, 79), number(2, 132), number(3, 200), number(4, 114)))
# Monsters out of order and a colour past the palette, an achievement, a house, a boss and a quest.
static_data_valid = b"".join([
    message(1, number(1, 40), text(2, "mossback"), outfit),
    message(1, number(1, 7), text(2, "fenrat"), message(3, number(4, 3031))),
    message(2, number(1, 12), text(2, "First Steps"), text(3, "Walked a step."), number(4, 1)),
    message(3, number(1, 5), text(2, "Orvalline Lane 1"), number(4, 1200), number(5, 2),
            message(6, number(1, 1000), number(2, 1001), number(3, 7)), number(7, 30), text(9, "Orvalline")),
    message(4, number(1, 900), text(2, "grave warden"), outfit, number(4, 1)),
    message(5, number(1, 3), text(2, "The Lost Lantern")),
])
static_map_data_valid = message(1, number(1, 5), message(2, message(1, number(1, 1000), number(2, 1001), number(3, 7))))
seeds = {
    "static-data-valid": STATIC_DATA + static_data_valid,
    "static-data-truncated": STATIC_DATA + static_data_valid[:45],
    "static-data-huge-count": STATIC_DATA + message(1, number(1, 1)) * 3 + varint(1 << 3 | 2) + varint(1 << 30),
    "static-map-data-valid": STATIC_MAP_DATA + static_map_data_valid,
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
seeds.update(seeds_appearances)
write_corpus(seeds)
