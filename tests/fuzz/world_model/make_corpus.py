#!/usr/bin/env python3
"""Writes the seed corpus of the world model fuzz target (run from this folder; output in corpus/).

Each seed is a sequence of records: a 2-byte little-endian length, then a GameserverMessage in protobuf wire
format. The target knows objects 100-139, outfits 128-135 and effects 1-9.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import coordinate, num, records, sub, write_corpus  # noqa: E402
from fuzzwire import server_message as message  # noqa: E402


def creature(ident, replaced=0, name=b"Nia", outfit=128, light=None):
    body = num(1, replaced) + num(2, ident) + sub(6, name) + num(7, 80) + sub(9, num(1, outfit) + num(3, 1)) + num(13, 220)
    if light:
        body += num(11, light[0]) + num(12, light[1])
    return sub(100, body)  # the creature extension of an appearance instance


def map_field(instances, skip):
    return b"".join(sub(1, instance) for instance in instances) + num(2, skip)


def map_area(*fields):
    return sub(3, sub(1, b"".join(sub(3, f) for f in fields)))


def obj(ident):
    return num(1, ident)


def full_map(x, y, z, *fields):
    return message(100, sub(1, map_area(*fields)) + sub(2, coordinate(x, y, z)))


CENTRE = (1000, 1000, 7)
# 18 x 14 x 8 fields around an above-ground centre: a creature and objects near the corner, the rest skipped.
around = full_map(*CENTRE, map_field([obj(100), creature(7)], 10), map_field([obj(101), obj(102), obj(103)], 2004))

seeds = {
    "map-around-centre": records(
        around,
        message(102, sub(1, map_area(map_field([obj(104)], 111)))),
        message(104, sub(1, map_area(map_field([obj(105)], 111)))),
        message(101, sub(1, map_area(map_field([obj(100)], 143)))),
        message(103, sub(1, map_area(map_field([], 143)))),
        message(239, num(1, 13) + num(2, 37))),
    "field-skip-past-end": records(
        around,
        message(105, sub(1, map_area(map_field([obj(101)], 5))) + sub(2, coordinate(*CENTRE))),
        message(105, sub(1, map_area(map_field([obj(100)], 0), map_field([obj(107)], 0xFFFFFFFF)))
                + sub(2, coordinate(995, 996, 7))),
        message(105, sub(1, sub(3, sub(2, b"\x08\x01"))) + sub(2, coordinate(*CENTRE)))),
    "creature-comes-and-goes": records(
        around,
        message(109, sub(1, coordinate(992, 994, 7)) + num(2, 1) + num(3, 7) + sub(4, coordinate(992, 1005, 7))),
        message(109, sub(1, coordinate(992, 994, 7)) + num(2, 9) + num(3, 0xDEAD) + sub(4, coordinate(0, 0, 0))),
        message(140, sub(1, num(2, 0xDEAD) + num(7, 3))),
        message(106, sub(1, coordinate(993, 994, 7)) + num(2, 255) + sub(3, creature(8, replaced=7, name=b"Oru"))),
        message(107, sub(1, coordinate(993, 994, 7)) + num(2, 7) + sub(3, obj(106))),
        message(108, sub(1, sub(1, coordinate(993, 994, 7)) + num(2, 200))),
        message(108, num(2, 8)),
        message(109, sub(1, coordinate(993, 994, 7)) + num(2, 0) + num(3, 8) + sub(4, coordinate(994, 994, 7)))),
    "huge-coordinates": records(
        full_map(0xFFFF, 0xFFFF, 15, map_field([obj(100)], 18 * 14 * 3 - 1)),
        message(191, sub(1, map_area(map_field([obj(103)], 18 * 14 - 1)))),
        message(190, sub(1, map_area(map_field([obj(103)], 0)))),
        message(105, sub(1, map_area(map_field([obj(101)], 0))) + sub(2, coordinate(0xFFFFFFFF, 0xFFFFFFFF, 0xFF))),
        message(106, sub(1, coordinate(0xFFFF, 0xFFFF, 15)) + num(2, 0xFFFFFFFF) + sub(3, obj(102))),
        full_map(0, 0, 0, map_field([], 18 * 14 * 8 - 1))),
    "effect-burst": records(
        around,
        message(131, b"".join(sub(1, num(1, effect)) for effect in range(1, 12))),
        message(132, sub(1, coordinate(*CENTRE))),
        message(104, sub(1, map_area(map_field([], 111)))),
        message(191, sub(1, map_area(map_field([], 18 * 14 * 2 - 1))))),
    "light-change": records(
        around,
        message(130, num(1, 300) + num(2, 1000)),
        message(141, sub(1, num(2, 7) + num(11, 255) + num(12, 999))),
        message(239, num(1, 99) + num(2, 9999)),
        message(130, num(1, 0) + num(2, 215))),
}

write_corpus(seeds, os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus"))
