#!/usr/bin/env python3
"""Writes the seed corpus of the tutorial catalogue fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "two-recordings": b'{"autoplayIndex": 0, "sessiondumps": [{"url": "https://recordings.example/tutorial-one", '
                      b'"hints": "https://recordings.example/tutorial-one-hints", "filesize": 482133, '
                      b'"durationMilliseconds": 610000}, {"url": "https://recordings.example/tutorial-two", '
                      b'"filesize": 90211, "durationMilliseconds": 120500}]}',
    "empty": b'{"sessiondumps": []}',
    "no-autoplay": b'{"sessiondumps": [{"url": "https://recordings.example/t"}]}',
    "not-json": b'<?xml version="1.0"?><catalog/>',
    "cut-short": b'{"sessiondumps": [{"url": "https://recordings.example/t", "filesize": 48',
    "huge-numbers": b'{"autoplayIndex": 1e300, "sessiondumps": [{"url": "x", "filesize": 1e300, '
                    b'"durationMilliseconds": -1e300}, {"filesize": 2147483648, "durationMilliseconds": 2147483647.5}, '
                    b'{"filesize": -2147483648, "durationMilliseconds": -2147483649}]}',
    "wrong-types": b'{"autoplayIndex": "0", "sessiondumps": [null, 7, "x", [], {"url": 5, "hints": {}, '
                   b'"filesize": "482133", "durationMilliseconds": true}]}',
    "sessiondumps-object": b'{"sessiondumps": {"url": "https://recordings.example/t"}, "autoplayIndex": -4}',
    "odd-urls": b'{"sessiondumps": [{"url": "::not a url::", "hints": ""}, {"url": "", "hints": " "}, '
                b'{"url": "file:///etc/passwd", "hints": "javascript:alert(1)"}]}',
    "repeated-member": b'{"sessiondumps": [1], "sessiondumps": [{"url": "a"}], "autoplayIndex": [], '
                       b'"autoplayIndex": 0}',
    "array": b'[{"sessiondumps": []}]',
}
write_corpus(seeds)
