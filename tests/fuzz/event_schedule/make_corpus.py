#!/usr/bin/env python3
"""Writes the seed corpus of the event schedule fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

EVENT = (b'{"startdate": 1765706400, "enddate": 1766311200, "name": "Harvest Moon", "description": "Crops grow",'
         b' "colorlight": "#7fbf3f", "colordark": "#3f5f1f", "displaypriority": 2, "isseasonal": false}')
seeds = {
    "one-event": b'{"eventlist": [' + EVENT + b'], "lastupdatetimestamp": 1765706400}',
    "bad-members": b'{"eventlist": [{"startdate": 1.5, "enddate": 2, "name": "x", "description": "y",'
                   b' "colorlight": "red", "colordark": "blue", "displaypriority": 1, "isseasonal": true},'
                   b' {"startdate": "1", "enddate": 2}, 7, null, [], ' + EVENT + b']}',
    "huge-numbers": b'{"eventlist": [{"startdate": -5e300, "enddate": 1e308, "name": "", "description": "",'
                    b' "colorlight": "not a colour", "colordark": "", "displaypriority": 9e18, "isseasonal": true}]}',
    "list-not-array": b'{"eventlist": {"startdate": 1}}',
    "array-root": b'[' + EVENT + b']',
    "cut-short": b'{"eventlist": [{"startdate": 1765706400, "enddate": 17663',
}
write_corpus(seeds)
