#!/usr/bin/env python3
"""Writes the seed corpus of the crash report fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "with-log": b'{"ClientVersion": "13.34.14646", "OperatingSystem": "Linux", "Character": "Orla Venn", '
                b'"Server": "Quelmar", "Position": "32369,32241,7", '
                b'"LogMessages": "[{\\"Timestamp\\": 1765000000, \\"Message\\": \\"Starting\\"}, '
                b'{\\"Timestamp\\": 1765000042, \\"Message\\": \\"Connected\\"}]"}',
    "without-log": b'{"ClientVersion": "13.34.14646", "OperatingSystem": "Linux", "ReportType": "Minimal"}',
    "empty-object": b'{}',
    "not-json": b'MDMP\x93\xa7\x00\x00',
    "cut-short": b'{"ClientVersion": "13.34", "LogMessages": "[{\\"Timestamp\\": 17650',
    "odd-fields": b'{"Character": 7, "Server": null, "Position": [1, 2, 3], "Extra": {"a": "b"}, "": "empty name", '
                  b'"LogMessages": 5}',
    "damaged-log": b'{"LogMessages": "[{\\"Timestamp\\": -1, \\"Message\\": 3}, {\\"Timestamp\\": 1e300}, 7, null, '
                   b'{\\"Timestamp\\": \\"soon\\", \\"Message\\": [\\"x\\"]}]"}',
    "log-breaks-out": b'{"LogMessages": "[], \\"Other\\": {\\"x\\": ["}',
    "log-not-array": b'{"LogMessages": "{\\"Timestamp\\": 1}"}',
    "repeated-member": b'{"Character": [1], "Character": "Bex", "LogMessages": {}, "LogMessages": "[]"}',
    "unicode": b'{"Character": "\\u00d6rla \\ud83d\\ude00", "Comment": "\\u0000inside"}',
    "array": b'[{"ClientVersion": "13.34"}]',
}
write_corpus(seeds)
