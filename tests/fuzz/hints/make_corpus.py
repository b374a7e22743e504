#!/usr/bin/env python3
"""Writes the seed corpus of the hints fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "dated-and-undated": b'[{"title": "Runes", "richText": "Use <a href=\'x\'>runes</a>", '
                         b'"displayAfter": "2026-01-02T03:04:05Z", "displayUntil": "2026-02-01T00:00:00.250Z"}, '
                         b'{"title": "Food", "richText": "Eat"}, {"richText": "Rest", "displayUntil": "soon"}]',
    "emergency": b'[{"title": "A", "richText": "a", "emergency": false}, '
                 b'{"title": "B", "richText": "b", "emergency": true, "displayUntil": "2000-01-01T00:00:00Z"}]',
    "odd-members": b'[{"title": 5, "richText": ""}, "text", 7, null, [], {"richText": "x", "emergency": "yes", '
                   b'"displayAfter": 12}]',
    "object-not-array": b'{"title": "a", "richText": "b"}',
    "repeated-member": b'[{"title": "A", "richText": [1], "richText": "b", "emergency": {}, "emergency": true}]',
    "cut-short": b'[{"title": "a", "richText": "b", "displayAfter": "2026-01-0',
}
write_corpus(seeds)
