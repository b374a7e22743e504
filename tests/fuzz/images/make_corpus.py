#!/usr/bin/env python3
"""Writes the seed corpus of the image fuzz target (run from this folder; output in corpus/).

Pictures written by hand: small PNGs of each use's size and one pixel over it, a tile-like palette PNG, and headers
that announce tens of thousands of pixels a side over a few bytes of data (PNG, PPM, BMP, GIF).
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type=6, rows=None, palette=None):
    """A PNG of the given size; colour type 6 is RGBA, 3 a palette image. rows: the raw scanlines, or None for
    zero-filled ones of the announced size."""
    depth = 8
    bytes_per_pixel = {6: 4, 3: 1, 0: 1}[colour_type]
    if rows is None:
        rows = b"".join(b"\0" + b"\0" * (width * bytes_per_pixel) for _ in range(height))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))
    if palette is not None:
        data += chunk(b"PLTE", palette)
    return data + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def huge_png(side):
    """The header of a side x side RGBA image followed by a little data of it."""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"\0" * 4096, 9)) + chunk(b"IEND", b""))


def bmp(width, height):
    """A 24-bit BMP header announcing the size, with one row of data."""
    pixels = b"\0" * 64
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def gif(width, height):
    """A GIF with one image of the announced size and a few codes of data."""
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
            + b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x02\x02\x44\x01\x00" + b"\x3b")


palette = bytes(range(256)) * 3
seeds = {
    "png-store-picture": png(64, 64),
    "png-store-limit": png(512, 512),
    "png-store-over": png(513, 64),
    "png-sheet": png(384, 384),
    "png-tile": png(256, 256, 3, palette=palette),
    "png-tile-over": png(257, 256, 3, palette=palette),
    "png-huge-header": huge_png(30000),
    "ppm-huge-header": b"P6\n30000 30000\n255\n",
    "ppm-small": b"P6\n2 2\n255\n" + b"\x10\x20\x30" * 4,
    "bmp-huge-header": bmp(30000, 30000),
    "bmp-small": bmp(8, 2),
    "gif-huge-header": gif(30000, 30000),
    "gif-small": gif(4, 4),
    "not-an-image": b"just some text",
    "empty": b"",
}
write_corpus(seeds)
