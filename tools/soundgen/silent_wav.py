#!/usr/bin/env python3
"""Writes a short silent sound: 16-bit mono PCM at 22,050 Hz, 441 samples (20 ms)."""
import struct
import sys

SAMPLE_RATE = 22050
SAMPLES = 441


def main(path: str) -> None:
    data = bytes(2 * SAMPLES)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, SAMPLE_RATE, SAMPLE_RATE * 2, 2, 16)
    with open(path, "wb") as out:
        out.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    main(sys.argv[1])
