#!/usr/bin/env python3
"""Writes the seed corpus of the transport fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 set-up (bits 0-1 inflater mode, bit 2 encrypted), byte 1 piece size, then the stream.
"""
import os
import struct
import zlib

KEY = struct.unpack("<4I", bytes(range(16)))
MASK = 0xFFFFFFFF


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


PER, STREAM = 0x80000000, 0x40000000
text = b"the game world says hello " * 8
s1, s2 = stream_pieces(text, text + b"again")
seeds = {
    "clear-frames": bytes([0, 0]) + frame(0, inner(b"challenge") + b"rest") + frame(1, b""),
    "encrypted-plain-and-per-packet": bytes([4, 0]) + frame(1, encrypted(b"plain")) + frame(2 | PER, encrypted(per_packet(text))),
    "encrypted-stream": bytes([4, 0]) + frame(1 | STREAM, encrypted(s1)) + frame(2 | STREAM, encrypted(s2)),
    "stream-fixed-byte-by-byte": bytes([6, 1]) + frame(1 | STREAM, encrypted(s1)) + frame(2 | STREAM, encrypted(s2)),
    "per-packet-fixed-in-pieces": bytes([5, 3]) + frame(3 | PER, encrypted(per_packet(text))) + frame(4 | PER, encrypted(per_packet(b"x"))),
    "mode-mix": bytes([4, 7]) + frame(1 | PER, encrypted(per_packet(text))) + frame(2 | STREAM, encrypted(s1)),
    "length-below-four": bytes([0, 0]) + frame(1, b"", length=2) + frame(2, inner(b"never")),
    "encrypted-not-multiple-of-8": bytes([4, 0]) + frame(1, b"\x01" * 12),
    "inner-length-beyond": bytes([0, 0]) + frame(1, b"\x09\x00abc"),
    "corrupt-deflate": bytes([4, 0]) + frame(1 | PER, encrypted(b"\xff\xff\xff\xff")),
    "partial-frame-at-end": bytes([0, 2]) + frame(1, inner(b"whole")) + frame(2, inner(b"cut off"))[:9],
    "large-frame": bytes([0, 0]) + frame(1, inner(b"z" * 4000)),
}
os.makedirs("corpus", exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join("corpus", name), "wb") as f:
        f.write(data)
