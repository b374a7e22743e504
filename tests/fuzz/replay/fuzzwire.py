"""Wire helpers shared by the seed-corpus generators of the fuzz targets.

The XTEA key is 00 01 .. 0F, as in the targets; words are little-endian, as on the game's wire. Protobuf messages
are encoded by hand (no protobuf module needed).
"""
import os
import struct
import zlib

KEY = struct.unpack("<4I", bytes(range(16)))
MASK = 0xFFFFFFFF
PER, STREAM = 0x80000000, 0x40000000


def xtea_encrypt(data):
    out = b""
    for offset in range(0, len(data), 8):
        v0, v1 = struct.unpack("<2I", data[offset:offset + 8])
        total = 0
        for _ in range(32):
            v0 = (v0 + ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (total + KEY[total & 3]))) & MASK
            total = (total + 0x9E3779B9) & MASK
            v1 = (v1 + ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (total + KEY[(total >> 11) & 3]))) & MASK
        out += struct.pack("<2I", v0, v1)
    return out


def frame(word, payload, length=None):
    return struct.pack("<HI", len(payload) + 4 if length is None else length, word) + payload


def inner(message):
    """The message bytes behind their 16-bit inner length."""
    return struct.pack("<H", len(message)) + message


def encrypted(message):
    block = inner(message)
    block += b"\x00" * (-len(block) % 8)
    return xtea_encrypt(block)


def per_packet(message):
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    return c.compress(message) + c.flush(zlib.Z_FINISH)


def stream_pieces(*messages):
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    pieces = []
    for m in messages:
        piece = c.compress(m) + c.flush(zlib.Z_SYNC_FLUSH)
        assert piece.endswith(b"\x00\x00\xff\xff")
        pieces.append(piece[:-4])
    return pieces


def varint(value):
    """A protobuf varint; negative numbers take ten bytes, as int64 fields carry them."""
    value &= (1 << 64) - 1
    out = b""
    while True:
        low = value & 0x7F
        value >>= 7
        if value:
            out += bytes([low | 0x80])
        else:
            return out + bytes([low])


def num(field, value):
    """A varint field."""
    return varint(field << 3) + varint(value)


def sub(field, body):
    """A length-delimited field: bytes, text or a nested message."""
    return varint((field << 3) | 2) + varint(len(body)) + body


def coordinate(x, y, z):
    return num(1, x) + num(2, y) + num(3, z)


def server_message(kind, body):
    """A GameserverMessage: its kind, then the payload in the extension field of the same number."""
    return num(1, kind) + sub(kind, body)


def records(*messages):
    """The record sequence of the message fuzz targets: each message behind its 2-byte little-endian length."""
    return b"".join(struct.pack("<H", len(m)) + m for m in messages)


def write_corpus(seeds, folder="corpus"):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
