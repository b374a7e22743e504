#!/usr/bin/env python3
"""Writes the seed corpus of the configuration backup fuzz target (run from this folder; output in corpus/).

Small archives written here with Python's zipfile: a backup as an export writes it, archives that break its
rules (names that climb out, a link, a folder entry, other files, a wrong size, cut short), and bombs.
"""
import io
import os
import struct
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

FIXED_TIME = (2026, 1, 2, 3, 4, 6)


def archive(entries):
    """entries: (name, data, compression, unix mode or None)."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as zf:
        for name, data, compression, mode in entries:
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = compression
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            zf.writestr(info, data)
    return buffer.getvalue()


D = zipfile.ZIP_DEFLATED
S = zipfile.ZIP_STORED
backup = archive([
    ("conf/clientoptions.json", b'{"version": 7, "options": {}}', D, None),
    ("characterdata/1234/itemprices.json", b'{"prices": []}', D, None),
    ("minimap/Minimap_Color_31744_30976_7.png", b"\x89PNG\r\n\x1a\n", S, None),
    ("minimap/minimapmarkers.bin", b"\x00\x01", S, None),
])
climbing = archive([
    ("../conf/clientoptions.json", b"{}", S, None),
    ("conf/../../escape.json", b"{}", S, None),
    ("/conf/clientoptions.json", b"{}", S, None),
    ("conf\\clientoptions.json", b"{}", S, None),
    ("C:conf/clientoptions.json", b"{}", S, None),
])
link = archive([("conf/clientoptions.json", b"../../outside", S, 0o120777)])
folder = archive([("conf/", b"", S, None), ("conf/clientoptions.json", b"{}", S, None)])
others = archive([
    ("conf/other.json", b"{}", S, None),
    ("characterdata/12/unknownstore.json", b"{}", S, None),
    ("characterdata/x/itemprices.json", b"{}", S, None),
    ("readme.txt", b"hi", D, None),
    ("./conf/./clientoptions.json", b"{}", D, None),
])
# The central directory says 2 bytes where the entry holds 4.
wrong_size = bytearray(archive([("conf/clientoptions.json", b"{ }\n", S, None)]))
central = wrong_size.rfind(b"PK\x01\x02")
struct.pack_into("<I", wrong_size, central + 24, 2)

# Bombs: kilobytes that inflate to a megabyte or more, under the target's caps where they are imported (an
# options file and a tile image just within theirs) and far over them where they are skipped (another file) or
# refused (a tile image over its cap); a directory that says small while the data inflates large.
bomb_options = archive([("conf/clientoptions.json", b"{" + b" " * (1024 * 1024 - 2) + b"}", D, None)])
bomb_tile = archive([("minimap/Minimap_Color_31744_30976_7.png", b"\0" * (256 * 1024), D, None)])
bomb_skipped = archive([("notes/huge.bin", b"\0" * (8 * 1024 * 1024), D, None),
                        ("conf/clientoptions.json", b"{}", D, None)])
bomb_over_cap = archive([("minimap/Minimap_WaypointCost_31744_30976_7.png", b"\0" * (2 * 1024 * 1024), D, None)])
bomb_lying = bytearray(archive([("characterdata/12/sidebars.json", b"\0" * (4 * 1024 * 1024), D, None)]))
for header, offset in ((b"PK\x01\x02", 24), (b"PK\x03\x04", 22)):
    struct.pack_into("<I", bomb_lying, bomb_lying.find(header) + offset, 100)

seeds = {
    "bomb-options-within-cap": bomb_options,
    "bomb-tile-within-cap": bomb_tile,
    "bomb-skipped-entry": bomb_skipped,
    "bomb-tile-over-cap": bomb_over_cap,
    "bomb-lying-sizes": bytes(bomb_lying),
    "export-backup": backup,
    "climbing-names": climbing,
    "link-entry": link,
    "folder-entry": folder,
    "other-files": others,
    "wrong-size": bytes(wrong_size),
    "cut-short": backup[:len(backup) // 2],
    "empty-archive": archive([]),
    "not-an-archive": b"PK\x03\x04 not really",
}
write_corpus(seeds)
