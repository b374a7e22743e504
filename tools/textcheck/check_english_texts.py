#!/usr/bin/env python3
"""Checks that every text identifier the program names literally has an English text.

The documents under qml/ and qmlcomponents/ name their texts with qsTrId("..."), the C++ sources under src/ with
qtTrId("...") or QT_TRID_NOOP("..."). Identifiers built at run time (with arg() or by concatenation) are not seen
here. Exits with 1 and lists the missing identifiers, each with the first file that names it.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

USE_PATTERNS = {
    ".qml": re.compile(r'\bqsTrId\(\s*"([^"\\]+)"\s*[,)]'),
    ".js": re.compile(r'\bqsTrId\(\s*"([^"\\]+)"\s*[,)]'),
    ".cpp": re.compile(r'\b(?:qtTrId|QT_TRID_NOOP)\(\s*"([^"\\]+)"\s*[,)]'),
    ".h": re.compile(r'\b(?:qtTrId|QT_TRID_NOOP)\(\s*"([^"\\]+)"\s*[,)]'),
}


def used_identifiers(root: pathlib.Path):
    used = {}
    for folder in ("qml", "qmlcomponents", "src"):
        for path in sorted((root / folder).rglob("*")):
            pattern = USE_PATTERNS.get(path.suffix)
            if pattern is None or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for identifier in pattern.findall(text):
                used.setdefault(identifier, path.relative_to(root))
    return used


def english_identifiers(translation: pathlib.Path):
    texts = set()
    for message in ElementTree.parse(translation).getroot().iter("message"):
        identifier = message.get("id")
        translated = message.find("translation")
        if identifier and translated is not None and (translated.text or "").strip():
            texts.add(identifier)
    return texts


def main(arguments):
    root = pathlib.Path(arguments[1]) if len(arguments) > 1 else pathlib.Path(__file__).resolve().parents[2]
    used = used_identifiers(root)
    english = english_identifiers(root / "translations" / "client.en.ts")
    missing = sorted(identifier for identifier in used if identifier not in english)
    for identifier in missing:
        print(f"{identifier}: named in {used[identifier]}, no English text")
    print(f"{len(used)} text identifiers named, {len(missing)} without an English text")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
