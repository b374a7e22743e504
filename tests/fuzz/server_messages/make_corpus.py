#!/usr/bin/env python3
"""Writes the seed corpus of the server message fuzz target (run from this folder; output in corpus/).

Each seed: byte 0 set-up (bits 0-1 inflater mode, bit 2 encrypted, bit 3 lenient processor, bit 4 ciphertext as
given, bit 5 recorded client messages instead of frames), byte 1 piece size, then the stream of frames (or the client
messages). Encrypted frames hold plaintext (inner length and message) that the target pads and encrypts with the key
00 01 .. 0F.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import PER, frame, inner, per_packet, write_corpus  # noqa: E402

sealed = inner  # the target encrypts it

clear = inner


def string(text):
    return struct.pack("<H", len(text)) + text


def scaled(precision, offset):
    return struct.pack("<BI", precision, offset + 2147483647)


challenge = b"\x1f" + struct.pack("<IB", 0xCAFE, 7)
success = (b"\x17" + struct.pack("<IH", 0x10000001, 50) + scaled(3, 1000) + scaled(0, 0) + scaled(2, -150)
           + b"\x00\x01" + string(b"http://store/\xe9") + struct.pack("<HB", 25, 1))
login = (success + b"\x1d\x1e\x0a\x0f" + b"\x14" + string(b"error") + b"\x15" + string(b"advice")
         + b"\x16" + string(b"wait") + b"\x1e" + b"\x05" + b"\x18\x64" + b"\x19\x01\x00" + b"\x1a\x03"
         + b"\x28\x00\x05\x01" + b"\x28\x01\x01" + b"\x2a\x01\x01")
dump = b"\x04" + struct.pack("<IH", 1, 2) + scaled(1, 1) + scaled(1, 2) + scaled(1, 3)


def position(x, y, z):
    return struct.pack("<HHB", x, y, z)


def empty_fields(total):
    """Fields that hold nothing, written as skip counts of at most 255."""
    out = b""
    while total > 0:
        step = min(total, 256)
        out += struct.pack("<H", 0xFF00 + step - 1)
        total -= step
    return out


# One seed per family of messages; the last packet of each holds a message cut short. The target's appearance
# sets put id 2 among the containers, 100 among the cumulative types and leave 1024 in no set.
outfit = struct.pack("<H4BB", 128, 1, 2, 3, 4, 1) + struct.pack("<H", 0)
short_creature = (struct.pack("<HIB", 98, 7, 50) + b"\x02" + outfit + struct.pack("<BBH", 5, 215, 220)
                  + b"\x01" + struct.pack("<BBH", 3, 0, 1) + b"\x00\x00\x00\x0d\x00\x00\x00\x00")
families = {
    "values": b"\xa8\x02" + string(b"Mounts") + string(b"") + b"\x01\x03" + b"\xa8\x04" + struct.pack("<I", 9)
    + b"\x00\x00",
    "map-data": b"\x69" + position(100, 200, 7) + struct.pack("<H", 1024) + struct.pack("<HB3I", 2, 0x0B, 1, 2, 3)
    + struct.pack("<HB", 100, 5) + short_creature + b"\x00\xff",
    "map-view": b"\x64" + position(100, 200, 7) + b"\x00\xff" + empty_fields(18 * 14 * 8 - 1)
    + b"\x66" + empty_fields(14 * 8) + b"\x83" + position(100, 200, 7) + b"\x01\x13\x02\x07\x00\x03\x05\x00"
    + b"\x04\x0a\x00\xfe\x03\x09\x06\x01\x10\x00\x00" + b"\x6d\xff\xff" + struct.pack("<I", 7)
    + position(101, 200, 7) + b"\x6b\xff\xff" + struct.pack("<I", 7) + struct.pack("<H", 99) + struct.pack("<IBB", 7, 1, 0)
    + b"\x82\x05\xd7" + b"\xef\x0c\x1e",
    "creatures": b"\x8c" + struct.pack("<IB", 7, 50) + b"\x8f" + struct.pack("<IHH", 7, 200, 220)
    + b"\x8b" + struct.pack("<IBB", 7, 14, 1) + struct.pack("<BBH", 5, 1, 3) + b"\x95" + struct.pack("<IBI", 8, 3, 7)
    + b"\x8b" + struct.pack("<IBH", 7, 0, 98) + short_creature[2:],
    "player-state": b"\xa2" + struct.pack("<IB", 3, 9) + b"\x9c" + struct.pack("<HB", 66, 2)
    + b"\x9f\x01" + struct.pack("<IB", 86400, 12) + b"\x00" + struct.pack("<HHH", 2, 1, 2) + b"\x01"
    + b"\x9b\x00\x01\x1e\x05\x0a\x32\xff\x2f\x00\x01\x00" + b"\xa1" + struct.pack("<4H", 1, 2, 3, 2550) * 8,
    "containers-trade": b"\x6e\x02" + struct.pack("<HB", 2, 0) + string(b"Sack") + b"\x14\x01\x00\x01\x00"
    + struct.pack("<HHB", 2, 0, 2) + struct.pack("<HB", 100, 5) + struct.pack("<H", 1024) + b"\x03\x01\x03"
    + string(b"Food") + b"\x70\x01\x05\x00\x00\x00" + b"\x7a" + string(b"Tom") + struct.pack("<H", 11)
    + string(b"Gold") + struct.pack("<HHB", 1, 100, 5) + string(b"Bolt") + struct.pack("<3I", 1, 2, 3)
    + b"\x76\x01\x00" + struct.pack("<IB", 10, 0) + string(b"Ann") + outfit[:7] + b"\x00",
    "chat": b"\xaa" + struct.pack("<I", 5) + string(b"Ann") + b"\x01" + struct.pack("<HB", 8, 1) + position(100, 200, 7)
    + string(b"hi") + b"\xb4\x18" + position(100, 200, 7) + struct.pack("<iBiB", -1, 5, 10, 6) + string(b"")
    + b"\xab\x01\x09\x00" + string(b"Fun") + b"\x96" + struct.pack("<IH", 1, 1024) + b"\xff\x00"
    + string(b"Text") + string(b"Ann") + b"\x01" + string(b"2026"),
    "outfits-analysers": b"\xc8" + struct.pack("<H4BB", 128, 1, 2, 3, 4, 3) + struct.pack("<H4B", 0, 0, 0, 0, 0)
    + struct.pack("<HHH", 0, 1, 128) + string(b"Mage") + b"\x03\x00" + struct.pack("<HH", 0, 0) + b"\x05\x01"
    + struct.pack("<HHH", 1, 128, 136) + position(100, 200, 7) + struct.pack("<HB", 1024, 2) + b"\x01\x00\x02"
    + b"\xcc\x02" + struct.pack("<IB", 16, 4) + string(b"Rat") + b"\xcd" + struct.pack("<HHQHBQ", 2, 1024, 10, 104, 3, 20)
    + b"\xcb" + struct.pack("<IB", 1, 1) + string(b"Eve") + struct.pack("<3I2QHI", 10, 6, 4, 20, 120, 1, 5)
    + string(b"Sold") + struct.pack("<Bq", 1, -10) + b"\xd1" + string(b"Rat") + struct.pack("<H5B", 21, 0, 0, 0, 0, 0)
    + struct.pack("<BHHB", 2, 1024, 100, 2) + b"\xcf" + struct.pack("<H", 1024) + string(b"Gem")
    + b"\xce" + struct.pack("<H", 1024),
    "depot-stash": b"\xf3" + struct.pack("<H", 5) + string(b"Ann") + b"\x01" + b"\x29" + struct.pack("<HHIH", 1, 1024, 1000, 30)
    + b"\x94" + struct.pack("<HHBHHH", 2, 104, 2, 3, 1024, 4) + b"\x99" + struct.pack("<HIBHIBBHI", 1024, 5, 1, 1024, 7, 0, 1, 1024, 9)
    + b"\xc0\x01\x01\x01" + struct.pack("<HH", 1, 2) + b"\xf4\x01" + struct.pack("<HB", 1024, 0) + string(b"Rope")
    + b"\xf5" + struct.pack("<HHBH", 1, 1024, 1, 5),
    "prey-imbuing": b"\xe7\x01\x2c\x01" + b"\xe8\x02\x02" + string(b"Rat") + struct.pack("<H5B", 21, 0, 0, 0, 0, 0)
    + struct.pack("<BHBHIB", 2, 10, 3, 300, 32, 2) + b"\xe8\x00\x04" + struct.pack("<BHBB", 1, 5, 2, 1) + string(b"Rat")
    + struct.pack("<HHIB", 0, 0, 0, 0) + b"\xe9" + struct.pack("<IBBIIBB", 100, 5, 6, 200, 300, 7, 8)
    + b"\xba" + struct.pack("<HHBBBBHHHH", 1, 5, 1, 1, 2, 3, 20, 1, 50, 3) + b"\xbb\x01\x05" + struct.pack("<HBHHBI", 7, 1, 100, 50, 2, 16)
    + b"\xeb" + struct.pack("<HBBB", 104, 2, 2, 0) + b"\x01" + struct.pack("<I", 7) + string(b"Vex") + string(b"Leech")
    + string(b"Life") + struct.pack("<HIBBH", 5, 3600, 1, 1, 1024) + string(b"Rope") + struct.pack("<HIBI", 2, 1000, 100, 500)
    + struct.pack("<IIHI", 16, 32, 0, 1) + struct.pack("<HH", 1024, 3)
    + b"\x5d\x01\x01" + struct.pack("<HB", 1024, 2) + b"\x00\x01" + string(b"Vex") + struct.pack("<HIB", 5, 60, 1),
    "market": b"\xf6\x03" + struct.pack("<HHBHHH", 2, 104, 1, 5, 1024, 6) + b"\xf8" + struct.pack("<H", 1024)
    + b"".join(string(bytes([c])) for c in range(ord("a"), ord("x"))) + struct.pack("<BI3QB", 1, 2, 10, 6, 4, 0)
    + b"\xf9\x03" + struct.pack("<HB", 104, 2) + struct.pack("<IIHHQ", 1, 16, 1, 5, 10) + string(b"Eve") + struct.pack("<I", 0)
    + b"\xf9\x01" + struct.pack("<IIHHBHQB", 1, 16, 1, 104, 1, 5, 10, 3) + struct.pack("<I", 0x80000000)
    + b"\xf9\x02" + struct.pack("<IIIHHHQ", 0, 1, 16, 1, 1024, 5, 10),
    "friends-cyclopedia": b"\xd2" + struct.pack("<I", 7) + string(b"Ann") + string(b"pal") + struct.pack("<IBBBBB", 2, 1, 1, 2, 1, 3)
    + b"\xd3" + struct.pack("<IB", 7, 5) + b"\xd4\x01\x01" + string(b"Team") + b"\x00\x05"
    + b"\xd6" + string(b"Bat") + struct.pack("<HHBHBB", 2, 5, 0, 6, 2, 3)
    + b"\xd7" + struct.pack("<H", 5) + string(b"Rat") + struct.pack("<BIHHH", 4, 10, 1, 2, 3) + b"\x02\x01\x02"
    + struct.pack("<HBB", 0, 3, 0) + struct.pack("<HBB", 1024, 1, 1) + string(b"Rope") + b"\x01"
    + struct.pack("<HBBIIHH", 5, 1, 1, 100, 200, 110, 15) + scaled(1, 5) + struct.pack("<BBhH", 1, 1, -10, 1)
    + string(b"Cave") + b"\x01\x03" + struct.pack("<I", 300)
    + b"\xd8" + struct.pack("<iBB", -1, 1, 2) + string(b"Calm") + string(b"ok") + struct.pack("<BHBBHIBHH", 1, 100, 1, 1, 5, 1000, 255, 1, 5)
    + b"\xd9\x05\x00",
    "cyclopedia-map-houses": b"\xdd\x01" + struct.pack("<HHBBHHHH", 1, 7, 2, 50, 1, 8, 1, 9) + b"\xdd\x00" + position(100, 200, 7)
    + b"\x03" + string(b"Camp") + b"\xdd\x05" + struct.pack("<HBB", 5, 3, 1) + position(100, 200, 7) + b"\x01"
    + b"\xdd\x07" + struct.pack("<BHBHBB", 1, 5, 1, 10, 1, 2) + b"\xdd\x09" + struct.pack("<QBHBQ", 1000, 1, 7, 1, 100)
    + b"\xdd\x0b" + b"\xdb" + struct.pack("<II", 7, 8) + b"\xd0\x01\x03\x01" + struct.pack("<H", 6) + string(b"Orc")
    + string(b"Map") + string(b"go") + b"\xc6" + struct.pack("<I6BBIHI", 5, 1, 2, 3, 4, 5, 6, 1, 7, 1, 8)
    + b"\xc7" + struct.pack("<HIBB", 2, 7, 0, 3) + string(b"Eve") + struct.pack("<IBBB", 32, 1, 1, 2) + struct.pack("<I", 48)
    + string(b"Bob") + struct.pack("<BQBBBB", 0, 100, 1, 3, 4, 5) + struct.pack("<IBB", 8, 1, 0) + string(b"") + b"\x00\x02"
    + b"\xc3" + struct.pack("<IBBB", 7, 1, 0, 1),
    # Character information: titles, items with an upgradeable type (104), outfits with colours, an inspected
    # character without objects, hidden account information, general statistics, then a server error.
    "character-info": b"\xda\x0b\x00\x02\x01\x02" + string(b"Lord") + string(b"") + b"\x01\x01"
    + b"\xda\x06\x00" + struct.pack("<HHBIHI", 2, 104, 3, 5, 1024, 1) + struct.pack("<4H", 0, 0, 0, 0)
    + b"\xda\x07\x00" + struct.pack("<HH", 1, 128) + string(b"Mage") + struct.pack("<BBI4B", 3, 2, 7, 1, 2, 3, 4)
    + struct.pack("<HH", 0, 0) + b"\xda\x09\x00\x00" + string(b"Ann") + struct.pack("<H4BBB", 128, 1, 2, 3, 4, 0, 0)
    + b"\xda\x0a\x00\x00" + b"\xda\x01\x00" + struct.pack("<QHB5HB4IB5H3I", 1000, 8, 50, 1, 2, 3, 4, 150, 1,
                                                           500, 600, 100, 200, 100, 2520, 60, 720, 220, 210,
                                                           400000, 300000, 1234)
    + b"\x01\x08" + struct.pack("<4H", 90, 80, 85, 300) + b"\x01\x01" + struct.pack("<h", -5) + b"\xda\x01\x01",
    # Store: categories, Home offers with a featured offer, an offer whose second configuration is on sale, world
    # transfer purchase data, balance, updating byte, history.
    "store": b"\xfb\x01\x00" + string(b"Food") + b"\x02\x01" + string(b"img") + string(b"")
    + b"\xfc" + string(b"Home") + struct.pack("<IBB", 0, 1, 0) + string(b"") + struct.pack("<HH", 0, 1)
    + string(b"Orb") + b"\x02" + struct.pack("<IHIBBB", 1, 1, 100, 0, 0, 0)
    + struct.pack("<IHIBBBHHBII", 2, 5, 200, 1, 1, 2, 1, 4, 2, 16, 300) + b"\x03\x64\x00\x01" + string(b"")
    + struct.pack("<HIBH", 10, 5, 0, 1) + string(b"Hat") + b"\x03\x65\x00" + b"\x01" + string(b"Sun")
    + struct.pack("<BIBB", 4, 7, 2, 1) + b"\x05"
    + b"\xe1" + struct.pack("<IBBB", 3, 2, 1, 1) + string(b"Zarna") + b"\x01\x00\x02" + b"\x00\x01\x00\x00\x01"
    + b"\xdf\x01" + struct.pack("<3I", 1000, 0xFFFFFFFF, 0) + b"\xf2\x00"
    + b"\xfd" + struct.pack("<IIBIIBIB", 1, 3, 1, 5, 16, 1, 0xFFFFFFF6, 1) + string(b"Gem") + b"\x01",
    # Daily rewards: signed and unsigned balances, a running streak, fixed and pick rewards, history.
    "daily-rewards": b"\xee\x50" + struct.pack("<i", -1) + b"\xee\x00" + struct.pack("<Q", 7)
    + b"\xa9\x01\x00" + string(b"Nap")
    + b"\xe2\x01" + struct.pack("<IBB", 16, 3, 1) + string(b"Low") + struct.pack("<BIHH", 2, 32, 2, 7)
    + b"\xe4\x02" + b"\x02\x04\x02\x05\x03\x1e\x00\x09\x01\x68\x00" + string(b"Axe") + b"\x03"
    + b"\x03" + b"\x01\x02\x01\x64\x00" + string(b"Axe") + struct.pack("<I", 10) + b"\x02\x00"
    + b"\x01" + string(b"Bed") + b"\x05\x07"
    + b"\xe5\x01" + struct.pack("<IB", 16, 2) + string(b"Joy") + struct.pack("<H", 4) + b"\xde\x01",
    # Bosstiary, spells, passive ability, skill wheel with three gem qualities, forge data, history and results.
    "progression": b"\x60\x01\x00" + struct.pack("<HBi", 10, 1, -10) + b"\x61" + struct.pack("<18H", *range(1, 19))
    + b"\x73\x01\x00" + struct.pack("<IBIBB", 5, 2, 10, 3, 1)
    + b"\x62" + struct.pack("<IIHH", 100, 200, 10, 20) + b"\x00\x32\x00\x00\x00" * 3 + b"\x01\x01\x00"
    + struct.pack("<IB", 7, 1) + b"\x5e\x01\x00" + struct.pack("<IIB", 10, 20, 1) + b"\x5e\x01\x01\x02\x03"
    + b"\x5f" + struct.pack("<IBBBHH", 1, 1, 1, 3, 5, 6) + struct.pack("<36H", *([2] * 36)) + struct.pack("<HH", 1, 104)
    + b"\x01\x07\x03" + b"\x07\x00\x01\x02\x0a\x0b\x0c" + b"\x08\x01\x02\x01\x0d\x0e" + b"\x09\x00\x03\x00\x0f"
    + b"\x86\x02" + b"\x01\x01\x01" + struct.pack("<Q", 1000) + b"\x02\x01\x01" + struct.pack("<Q", 1)
    + b"\x01\x01\x05\x01\x01" + struct.pack("<Q", 100) + b"\x00" + struct.pack("<4BHH7B", 25, 3, 50, 75, 100, 200,
                                                                                        1, 2, 3, 4, 5, 6, 7)
    + b"\x87\x01\x00\x01" + struct.pack("<HBH", 104, 3, 2) + b"\x00\x00\x01" + struct.pack("<HHHHHH", 1, 1024, 1,
                                                                                                 1, 101, 2)
    + b"\x00\x0a\x00" + b"\x88" + struct.pack("<HHBIB", 1, 2, 1, 16, 3) + string(b"Fus") + b"\x01"
    + b"\x8a\x00\x01\x00" + struct.pack("<HHBBB", 1024, 104, 2, 6, 104 & 0xFF) + b"\x00\x01",
    # Modal dialog, party hunt with names, character trade bodies, report text, outfit memorial, sounds.
    "dialogs-trade": b"\xfa" + struct.pack("<I", 1) + string(b"Hi") + string(b"") + b"\x01" + string(b"Ok")
    + b"\x04\x00\x04\x04\x01"
    + b"\x2b" + struct.pack("<IIBBIB4Q", 16, 5, 1, 1, 5, 1, 1, 2, 3, 4) + b"\x01\x01" + struct.pack("<I", 5)
    + string(b"Ann") + b"\x80\x00" + string(b"Ann") + struct.pack("<HB", 300, 12) + struct.pack("<H4BB", 128, 1, 2, 3, 4, 1)
    + struct.pack("<BIIHB", 1, 16, 32, 100, 1) + string(b"Rich") + b"\x01"
    + b"\x80\x01\x02\x00" + struct.pack("<HBI", 104, 3, 5) + struct.pack("<HI", 1024, 7)
    + b"\x80\x03\x01\x01" + string(b"Gold") + struct.pack("<HH", 1, 7) + string(b"Lot")
    + b"\x80\x04\x64\x00\x01" + string(b"ok") + b"\x80\x05"
    + b"\x81" + struct.pack("<I", 5) + string(b"Bad") + string(b"Bob")
    + b"\xb0" + struct.pack("<3IH", 1, 2, 3, 1) + string(b"A") + struct.pack("<2H6H3H", 0, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0)
    + b"\x85\x00\x01\x00\x85\x02\x03\x00\x85\x03",
    # Friend system bodies, exiva options, a highscores page, team finder messages with each activity.
    "social": b"\x74\x07\x74\x00\x01" + string(b"Oops") + b"\x74\x02\x01\x00" + struct.pack("<II", 1, 2)
    + string(b"Ann") + string(b"") + string(b"Zarna") + string(b"Knight") + struct.pack("<HHHB", 300, 0, 0, 2)
    + struct.pack("<I", 5) + b"\x74\x03\x01\x00\x01" + struct.pack("<I", 1) + string(b"Ann") + string(b"")
    + string(b"Bob") + struct.pack("<I", 16) + b"\x74\x04\x01\x00" + struct.pack("<I", 1) + string(b"Ann")
    + struct.pack("<I", 16) + b"\x74\x05" + struct.pack("<IBBBBIB", 1, 0, 1, 1, 1, 32, 1) + string(b"Top") + b"\x01"
    + struct.pack("<I", 5) + string(b"Bee") + b"\x01" + struct.pack("<I", 7) + string(b"Ann") + b"\x01" + string(b"")
    + string(b"Zarna") + string(b"Knight") + struct.pack("<HBHH", 300, 1, 0, 0)
    + b"\x74\x06\x01" + struct.pack("<I", 1) + string(b"Bee") + string(b"Buz") + b"\x01\x00"
    + b"\x74\x08\x01\x03\x01\x00\x01"
    + b"\xca\x01\x00\x01\x00\x00\x01\x01\x00" + string(b"Ann") + b"\x00\x00\x00\x00\x01\x00" + string(b"Gld")
    + b"\xb1\x01" + b"\xb1\x00\x01" + string(b"Zarna") + string(b"Zarna") + b"\x01\x02\xff\x01"
    + struct.pack("<i", -1) + string(b"All") + struct.pack("<iB", 3, 1) + b"\x05" + string(b"Exp")
    + struct.pack("<BHHBI", 5, 1, 3, 1, 1) + string(b"Ann") + string(b"") + b"\x0d" + string(b"Zarna")
    + struct.pack("<HBQbBBI", 300, 1, 1000, -1, 1, 2, 60)
    + b"\x2c\x01" + b"\x2c\x00" + struct.pack("<HHBHHIB", 10, 20, 15, 5, 2, 16, 4) + b"\x01\x00"
    + struct.pack("<I", 1) + string(b"Ann") + struct.pack("<HBB", 300, 1, 3)
    + b"\x2d\x00\x03\x00" + struct.pack("<I", 7) + string(b"Bob") + struct.pack("<HHBHHIBHB", 10, 20, 15, 5, 2, 16, 1, 5, 1)
    + struct.pack("<I", 8) + string(b"Cid") + struct.pack("<HHBHHIBHHB", 10, 20, 15, 5, 2, 16, 2, 1, 2, 2)
    + struct.pack("<I", 9) + string(b"Dan") + struct.pack("<HHBHHIBHB", 10, 20, 15, 5, 2, 16, 3, 9, 0),
}
seeds = {
    "clear-challenge": bytes([0, 0]) + frame(0, clear(challenge)),
    "login-messages-strict": bytes([4, 0]) + frame(1, sealed(login)) + frame(2, sealed(b"\x1d")),
    "login-messages-lenient": bytes([12, 5]) + frame(1, sealed(login)) + frame(2, sealed(b"\x63\x1d")),
    "compressed-login": bytes([5, 0]) + frame(1 | PER, sealed(per_packet(login + dump))),
    "unknown-types": bytes([4, 0]) + b"".join(frame(n, sealed(bytes([t, 0x1d]))) for n, t in
                                               enumerate([0, 1, 2, 5, 99, 193, 196, 255], 1)),
    "unread-types": bytes([4, 0]) + b"".join(frame(n, sealed(bytes([t]) + b"\x00" * 8)) for n, t in
                                              enumerate([224, 252, 254], 1)),
    "truncated-messages": bytes([4, 1]) + frame(1, sealed(success[:20])) + frame(2, sealed(b"\x16\xff\xff"))
    + frame(3, sealed(b"\x28\x00")),
    "replayed-dump": bytes([8, 0]) + frame(1, clear(dump + b"\x1d")),
    # The server's offer of a second connection: its login text, then the same message cut inside the text.
    "secondary-connection": bytes([4, 0]) + frame(1, sealed(b"\x0b" + string(b"token-of-thornvale") + b"\x1d"))
    + frame(2, sealed(b"\x0b\x09\x00short")),
}
for name, messages in families.items():
    seeds["family-" + name] = (bytes([4, 0]) + frame(1, sealed(messages))
                               + frame(2, sealed(messages[:max(1, len(messages) // 3)])))
# Whole messages of the quest log and the tutorial alone, each packet read to its end: the quest lines, one quest
# line's missions, the tracked missions with their quest line names, and a tutorial hint.
quest_log = (b"\xf0" + struct.pack("<HH", 1, 5) + string(b"Fen") + b"\x01"
             + b"\xf1" + struct.pack("<HBH", 5, 1, 6) + string(b"Map") + string(b"go")
             + b"\xd0\x01\x03\x01" + struct.pack("<H", 6) + string(b"Fen") + string(b"Map") + string(b"go"))
seeds["wellformed-quest-log"] = bytes([4, 0]) + frame(1, sealed(quest_log))
seeds["wellformed-tutorial"] = bytes([4, 0]) + frame(1, sealed(b"\xdc\x0c")) + frame(2, sealed(b"\xdc\x00\x1d"))
# The player's own messages as recordings hold them, read through the client side of the translator.
recorded_client = (b"\x96\x01" + string(b"hi") + b"\x96\x07" + struct.pack("<H", 5) + string(b"hi") + b"\x96\x05"
                   + string(b"Ann") + string(b"hi") + b"\xf5\x03" + struct.pack("<HB", 104, 2) + b"\xf5\x01"
                   + b"\xf6\x01" + struct.pack("<HHQB", 1024, 5, 10, 1) + b"\xf7" + struct.pack("<IH", 16, 1)
                   + b"\xf8" + struct.pack("<IHH", 16, 1, 3) + b"\x0a\xfb" + b"\xf8\x10")
seeds["recorded-client-messages"] = bytes([32, 0]) + recorded_client
write_corpus(seeds)
