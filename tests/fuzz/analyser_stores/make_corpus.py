#!/usr/bin/env python3
"""Writes the seed corpus of the analyser store fuzz target (run from this folder; output in corpus/).

For each analyser store, a document made of the member names its source reads, with item ids the target's
appearance set knows (100-139), with ids it does not know, and with values of other types.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "src")
STORES = {
    "itemprices": "cyclopedia/analysers/TItemPriceStorage.cpp",
    "itemtracking": "cyclopedia/analysers/TItemTrackingStorage.cpp",
    "gainandwaste": "cyclopedia/analysers/TGainWasteStorage.cpp",
    "impactanalyser": "cyclopedia/analysers/TImpactStorage.cpp",
    "damageinputanalyser": "cyclopedia/analysers/TDamageInputStorage.cpp",
    "huntingsessionanalyser": "cyclopedia/analysers/THuntingSessionStorage.cpp",
    "xpanalyser": "cyclopedia/analysers/TProgressStorage.cpp",
}


def member_names(path):
    with open(os.path.join(SRC, path), encoding="utf-8") as f:
        text = f.read()
    return sorted(set(re.findall(r'"([A-Za-z][A-Za-z0-9_]{1,40})"', text)))


def plausible(name, item, depth=0):
    lowered = name.lower()
    if depth < 1 and (lowered.endswith("s") or "list" in lowered):
        return [{other: plausible(other, item + k, depth + 1) for other in ("id", "value", "count", "tier", "price")}
                for k in range(3)]
    if any(word in lowered for word in ("enabled", "show", "visible", "active", "is")):
        return True
    if any(word in lowered for word in ("name", "text", "title")):
        return "Lantern Moth"
    return item


seeds = {}
for store, path in STORES.items():
    names = member_names(path)
    seeds[store + "-known-items"] = json.dumps({name: plausible(name, 100 + i % 40) for i, name in enumerate(names)},
                                               sort_keys=True).encode()
    seeds[store + "-unknown-items"] = json.dumps({name: plausible(name, 4000 + i) for i, name in enumerate(names)},
                                                 sort_keys=True).encode()
    seeds[store + "-odd-types"] = json.dumps(
        {name: ([] if i % 3 == 0 else ("x" if i % 3 == 1 else {"a": None})) for i, name in enumerate(names)},
        sort_keys=True).encode()
write_corpus(seeds)
