#!/usr/bin/env python3
"""Writes the seed corpus of the web replies fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "boosted-creature": b'{"creatureraceid": 1089, "bossraceid": 1756}',
    "live-figures": b'{"playersonline": 8765, "twitchstreams": 12, "twitchviewer": 340, '
                    b'"gamingyoutubestreams": 3, "gamingyoutubeviewer": 45}',
    "odd-counts": b'{"creatureraceid": -7, "bossraceid": 2.5, "playersonline": 2147483648, '
                  b'"twitchstreams": "12", "twitchviewer": null, "gamingyoutubestreams": 1e300}',
    "cached-with-stamp": b'{"creatureraceid": 5, "bossraceid": 6, "lastupdatetimestamp": 1767200000}',
    "odd-stamp": b'{"lastupdatetimestamp": 9.3e18, "playersonline": 1}',
    "array": b'[1, 2, 3]',
    "repeated-member": b'{"playersonline": [1], "playersonline": 5, "bossraceid": {"a": 1}, "bossraceid": 6}',
    "cut-short": b'{"playersonline": 87',
}
write_corpus(seeds)
