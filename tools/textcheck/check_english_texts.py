#!/usr/bin/env python3
"""Checks that every text identifier the program names has an English text.

The documents under qml/ and qmlcomponents/ name their texts with qsTrId("..."), the C++ sources under src/ with
qtTrId("...") or QT_TRID_NOOP("..."). Many identifiers reach those calls through tables, ternaries and models
instead, so every string literal that has the form of an identifier (lower-case words joined by underscores) counts
as one, except the few such literals that are not texts (NOT_TEXTS). Identifiers built at run time (by
concatenation) are not seen here. Exits with 1 and lists the missing identifiers, each with the first file that
names it.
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

# A string literal of this form anywhere in the code: a text identifier on its way to a table, ternary or model.
IDENTIFIER_LITERAL = re.compile(r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)"')

# Literals of that form that are no text: names the system, files or other programs give.
NOT_TEXTS = {
    "size_t",  # a registered type name
    "angle_v1", "angle_current",  # folder names of the Windows installation
    "invalid_spritesheet_id",  # the sprite sheets' marker of a missing sheet
    "x86_64",  # the kernel's name of the machine
    "physical_package_id", "core_id", "mem_info_vram_total",  # files of the kernel's device tree
}


def code_lines(text: str):
    """The lines of a source file without its whole-line comments."""
    return [line for line in text.splitlines() if not line.lstrip().startswith(("//", "*", "/*"))]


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
            for line in code_lines(text):
                for identifier in IDENTIFIER_LITERAL.findall(line):
                    if identifier not in NOT_TEXTS:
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
