#!/usr/bin/env python3
"""Writes the seed corpus of the transport fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 set-up (bits 0-1 inflater mode, bit 2 encrypted, bit 4 ciphertext as given), byte 1 piece size,
then the stream. Encrypted frames hold plaintext (inner length and message) that the target pads and encrypts,
unless bit 4 is set.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import PER, STREAM, encrypted, frame, inner, per_packet, stream_pieces, write_corpus  # noqa: E402

sealed = inner  # the target encrypts it

text = b"the game world says hello " * 8
s1, s2 = stream_pieces(text, text + b"again")
seeds = {
    "clear-frames": bytes([0, 0]) + frame(0, inner(b"challenge") + b"rest") + frame(1, b""),
    "encrypted-plain-and-per-packet": bytes([4, 0]) + frame(1, sealed(b"plain")) + frame(2 | PER, sealed(per_packet(text))),
    "encrypted-stream": bytes([4, 0]) + frame(1 | STREAM, sealed(s1)) + frame(2 | STREAM, sealed(s2)),
    "stream-fixed-byte-by-byte": bytes([6, 1]) + frame(1 | STREAM, sealed(s1)) + frame(2 | STREAM, sealed(s2)),
    "per-packet-fixed-in-pieces": bytes([5, 3]) + frame(3 | PER, sealed(per_packet(text))) + frame(4 | PER, sealed(per_packet(b"x"))),
    "mode-mix": bytes([4, 7]) + frame(1 | PER, sealed(per_packet(text))) + frame(2 | STREAM, sealed(s1)),
    "ciphertext-as-given": bytes([20, 0]) + frame(1, encrypted(b"plain")) + frame(2 | PER, encrypted(per_packet(text))),
    "encrypted-inner-length-beyond": bytes([4, 0]) + frame(1, b"\x40\x00abc"),
    "whole-64k-frame-in-pieces": bytes([0, 255]) + frame(5, inner(b"w" * 65525)),
    "length-below-four": bytes([0, 0]) + frame(1, b"", length=2) + frame(2, inner(b"never")),
    "encrypted-not-multiple-of-8": bytes([20, 0]) + frame(1, b"\x01" * 12),
    "inner-length-beyond": bytes([0, 0]) + frame(1, b"\x09\x00abc"),
    "corrupt-deflate": bytes([4, 0]) + frame(1 | PER, sealed(b"\xff\xff\xff\xff")),
    "partial-frame-at-end": bytes([0, 2]) + frame(1, inner(b"whole")) + frame(2, inner(b"cut off"))[:9],
    "large-frame": bytes([0, 0]) + frame(1, inner(b"z" * 4000)),
}
write_corpus(seeds)
