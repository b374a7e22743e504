#!/usr/bin/env python3
"""Writes the libFuzzer dictionaries of the JSON fuzz targets (run from tests/fuzz/replay).

Each dictionary holds JSON's own tokens and the member names that the target's readers look for, taken from the
string literals of their sources, so that a fuzzer finds the members without guessing them letter by letter.
"""
import glob
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ = os.path.dirname(HERE)
SRC = os.path.join(FUZZ, "..", "..", "src")

JSON_TOKENS = ["{", "}", "[", "]", ":", ",", '""', "true", "false", "null", "-1", "0", "1e308", "-0.5",
               "4294967296", "9223372036854775807", '"\\u0000"', '"\\ud800"', "\\n"]

# Target -> the sources (globs below src/) whose member names it reads.
TARGETS = {
    "account_replies": ["gamewindow/login/AccountCreationReplies.cpp", "gamewindow/login/WorldData.cpp"],
    "client_options": ["config/*.cpp", "config/hotkeys/*.cpp", "config/widgets/*.cpp"],
    "crash_reports": ["shared/crash/TCrashReportData.cpp", "gamewindow/reporting/CrashReportLogMessages.cpp"],
    "event_schedule": ["news/EventScheduleJson.cpp"],
    "news_replies": ["news/NewsJson.cpp", "news/TNewsEntry.cpp"],
    "hints": ["shared/THint.cpp"],
    "login_replies": ["authentication/TAuthenticationJsonDocumentHelper.cpp", "authentication/*Login*.cpp", "worldlogin/*Login*.cpp"],
    "tutorial_catalog": ["sessiondump/TSessiondumpCatalog.cpp"],
    "web_replies": ["game/session/TBoostedCreatureInformation.cpp", "game/session/TLiveInformation.cpp",
                    "game/session/JsonCountMember.cpp", "shared/net/CachedDocumentTimestamps.cpp"],
    "sessiondump_hints": ["tutorial/*.cpp"],
    "character_stores": ["cyclopedia/T*Storage.cpp", "cyclopedia/*/T*Storage.cpp", "questlog/TQuestLogStorage.cpp",
                         "quickloot/TQuickLootBlackWhitelistStorage.cpp", "config/widgets/*.cpp",
                         "config/hotkeys/*.cpp", "player/TStatusbarStorage.cpp",
                         "player/dialogs/TOutfitDialogStorage.cpp", "skillwheel/TSkillWheelStorage.cpp"],
    "analyser_stores": ["cyclopedia/analysers/*.cpp"],
}


def names(patterns):
    found = set()
    for pattern in patterns:
        for path in glob.glob(os.path.join(SRC, pattern)):
            with open(path, encoding="utf-8") as f:
                found.update(re.findall(r'"([A-Za-z][A-Za-z0-9_]{1,40})"', f.read()))
    return sorted(found)


def quoted(token):
    return '"' + token.replace("\\", "\\\\").replace('"', '\\"') + '"'


for target, patterns in TARGETS.items():
    lines = ["# JSON tokens and the member names of the readers (written by replay/make_dictionaries.py)."]
    lines += [quoted(token) for token in JSON_TOKENS]
    lines += [quoted('"%s"' % name) for name in names(patterns)]
    with open(os.path.join(FUZZ, target, target + ".dict"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(target, len(lines) - 1)
