#!/usr/bin/env python3
"""Writes the seed corpus of the sequence-flow fuzz target (run from this folder; output in corpus/).

Each seed is a list of three-byte records: marks (bits 0-1 kind, bit 2 unprotected, bit 3 encrypted, bits 4-6 Pings,
bit 7 absolute number), then the number or the signed step, little-endian; numbers outside 30 bits are skipped.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

UNPROTECTED, ENCRYPTED, ABSOLUTE = 4, 8, 0x80


def packet(number, unprotected=False, encrypted=True, pings=0):
    marks = ABSOLUTE | (UNPROTECTED if unprotected else 0) | (ENCRYPTED if encrypted else 0) | (pings << 4)
    return struct.pack("<BH", marks, number)


def step(delta, unprotected=False, pings=0):
    marks = ENCRYPTED | (UNPROTECTED if unprotected else 0) | (pings << 4)
    return struct.pack("<Bh", marks, delta)


def used(value):
    return struct.pack("<BH", 2 | (value << 2), 0)


seeds = {
    "in-order": packet(0, encrypted=False) + packet(5) + packet(6) + packet(7),
    "overtaken": packet(5) + packet(7) + packet(6, pings=1),
    "both-connections-with-pings": used(3) + packet(8, pings=2) + packet(9) + packet(8, unprotected=True, pings=2)
    + packet(9, unprotected=True) + used(2) + packet(10),
    "high-numbers": struct.pack("<BH", ABSOLUTE | ENCRYPTED | 3, 0xFFFF) + step(1) + step(-1) + step(2),
    # A gap that never fills, until the cap ends the waiting.
    # A step below 0 and one back up: the wire cannot carry the number below 0, so only 0 and 1 arrive.
    "below-zero": struct.pack("<Bh", ENCRYPTED | 3, -1) + step(1) + step(-1) + step(2),
    "gap-never-fills": packet(1) + b"".join(step(2 if n == 0 else 1) for n in range(4200)),
    # One connection in use never delivers, the other runs far ahead with copies.
    "silent-connection": used(3) + packet(1) + b"".join(step(1) + step(0, pings=1) for n in range(1500)),
}
write_corpus(seeds)
