#!/usr/bin/env python3
"""Writes the seed corpus of the server message fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 set-up (bits 0-1 inflater mode, bit 2 encrypted, bit 3 lenient processor), byte 1 piece size,
then the stream of frames. The XTEA key is 00 01 .. 0F, as in the target.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import PER, frame, inner, encrypted, per_packet, write_corpus  # noqa: E402

clear = inner


def string(text):
    return struct.pack("<H", len(text)) + text


def scaled(precision, offset):
    return struct.pack("<BI", precision, offset + 2147483647)


challenge = b"\x1f" + struct.pack("<IB", 0xCAFE, 7)
success = (b"\x17" + struct.pack("<IH", 0x10000001, 50) + scaled(3, 1000) + scaled(0, 0) + scaled(2, -150)
           + b"\x00\x01" + string(b"http://store/\xe9") + struct.pack("<HB", 25, 1))
login = (success + b"\x1d\x1e\x0a\x0f" + b"\x14" + string(b"error") + b"\x15" + string(b"advice")
         + b"\x16" + string(b"wait") + b"\x1e" + b"\x05" + b"\x18\x64" + b"\x19\x01\x00" + b"\x1a\x03"
         + b"\x28\x00\x05\x01" + b"\x28\x01\x01" + b"\x2a\x01\x01")
dump = b"\x04" + struct.pack("<IH", 1, 2) + scaled(1, 1) + scaled(1, 2) + scaled(1, 3)
seeds = {
    "clear-challenge": bytes([0, 0]) + frame(0, clear(challenge)),
    "login-messages-strict": bytes([4, 0]) + frame(1, encrypted(login)) + frame(2, encrypted(b"\x1d")),
    "login-messages-lenient": bytes([12, 5]) + frame(1, encrypted(login)) + frame(2, encrypted(b"\x63\x1d")),
    "compressed-login": bytes([5, 0]) + frame(1 | PER, encrypted(per_packet(login + dump))),
    "unknown-types": bytes([4, 0]) + b"".join(frame(n, encrypted(bytes([t, 0x1d]))) for n, t in
                                               enumerate([0, 1, 2, 5, 99, 193, 196, 255], 1)),
    "unread-types": bytes([4, 0]) + b"".join(frame(n, encrypted(bytes([t]) + b"\x00" * 8)) for n, t in
                                              enumerate([3, 100, 170, 224, 254], 1)),
    "truncated-messages": bytes([4, 1]) + frame(1, encrypted(success[:20])) + frame(2, encrypted(b"\x16\xff\xff"))
    + frame(3, encrypted(b"\x28\x00")),
    "replayed-dump": bytes([8, 0]) + frame(1, clear(dump + b"\x1d")),
}
write_corpus(seeds)
