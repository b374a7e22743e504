#!/usr/bin/env python3
"""Writes the seed corpus of the client options fuzz target (run from this folder; output in corpus/).

Each seed is a whole clientoptions.json: the option-file fixtures of every layout version, plus a few written here.
"""
import glob
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "empty-object": b"{}",
    "not-json": b"{\"options\": [",
    "array": b"[1, 2]",
    "current-version-options": b'{"version": 7, "options": {"frameRateLimit": 500, "lightAmbientLevel": 2.5, '
                               b'"loginEmailAddress": "someone@example.invalid", "nextOSWarningTimestamp": -5}}',
    "window-extremes": b'{"version": 7, "clientWindowOptions": {"clientWindowPositionX": 2147483647, '
                       b'"clientWindowWidth": 2147483647, "clientWindowPositionY": -2147483648}}',
    "empty-hotkey-actions": b'{"version": 7, "hotkeyOptions": {"currentHotkeySetName": "Mine", "hotkeySets": '
                            b'{"Mine": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": ""}}, '
                            b'{"keysequence": "F2", "actionsetting": {}}], "chatOn": [], '
                            b'"actionBarOptions": {"mappings": [{"actionBar": 1, "actionButton": 2, '
                            b'"actionsetting": {}}]}}}}}',
    "newer-version": b'{"version": 99, "options": {}}',
    # Qt's parser leaks the first value of a repeated member that holds an object; the leak must stay Qt's alone.
    "repeated-object-member": b'{"version": 7, "options": {"frameRateLimit": 30}, "options": {"frameRateLimit": 60}}',
}
write_corpus(seeds)
fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "config", "fixtures")
for path in sorted(glob.glob(os.path.join(fixtures, "clientoptions-v*.json"))):
    shutil.copy(path, os.path.join("corpus", "fixture-" + os.path.basename(path)))
