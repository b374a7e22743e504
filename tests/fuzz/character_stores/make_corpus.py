#!/usr/bin/env python3
"""Writes the seed corpus of the per-character store fuzz target (run from this folder; output in corpus/).

For each store, a document made of the member names its source reads, once with plausible values, once with
values of other types, and some documents every store must take: empty, an array, cut short, huge numbers.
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
    "questtracking": "questlog/TQuestLogStorage.cpp",
    "gainandwaste": "cyclopedia/analysers/TGainWasteStorage.cpp",
    "impactanalyser": "cyclopedia/analysers/TImpactStorage.cpp",
    "damageinputanalyser": "cyclopedia/analysers/TDamageInputStorage.cpp",
    "huntingsessionanalyser": "cyclopedia/analysers/THuntingSessionStorage.cpp",
    "xpanalyser": "cyclopedia/analysers/TProgressStorage.cpp",
    "lootBlackWhitelist": "quickloot/TQuickLootBlackWhitelistStorage.cpp",
    "sidebars": "config/widgets/TSidebarOptions.cpp",
    "actionbars": "config/hotkeys/TActionBarOptions.cpp",
    "statusBarData": "player/TStatusbarStorage.cpp",
    "cyclopediaMapConfiguration": "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.cpp",
    "outfitdialog": "player/dialogs/TOutfitDialogStorage.cpp",
    "wheelOfDestiny": "skillwheel/TSkillWheelStorage.cpp",
}


def member_names(path):
    with open(os.path.join(SRC, path), encoding="utf-8") as f:
        text = f.read()
    names = re.findall(r'"([A-Za-z][A-Za-z0-9_]{1,40})"', text)
    return sorted(set(names))


def plausible(name, depth=0):
    lowered = name.lower()
    if depth < 1 and (lowered.endswith("s") or "list" in lowered):
        return [{other: 1 for other in ("id", "value", "count")}, {"id": 2, "name": "Grey Moth"}]
    if any(word in lowered for word in ("enabled", "show", "visible", "active", "is")):
        return True
    if any(word in lowered for word in ("name", "text", "title")):
        return "Tarrow Gate"
    return 7


seeds = {
    "empty-object": b"{}",
    "array-root": b"[1, 2, 3]",
    "cut-short": b'{"version": 2, "entries": [{"id": 1',
    "huge-numbers": b'{"version": 1e308, "id": -9223372036854775809, "count": 18446744073709551616}',
}
for store, path in STORES.items():
    names = member_names(path)
    seeds[store] = json.dumps({name: plausible(name) for name in names}, sort_keys=True).encode()
    seeds[store + "-odd-types"] = json.dumps(
        {name: ([] if i % 3 == 0 else ("x" if i % 3 == 1 else {"a": None})) for i, name in enumerate(names)},
        sort_keys=True).encode()
write_corpus(seeds)
