#!/usr/bin/env python3
"""Writes the seed corpus of the chat messages fuzz target (run from this folder; output in corpus/).

Each seed is a sequence of records: a 2-byte little-endian length, then a GameserverMessage in protobuf wire
format. The target's player is Orrin; Bram is on its black list.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import coordinate, num, records, sub, write_corpus  # noqa: E402
from fuzzwire import server_message as message  # noqa: E402

MODES = [mode for mode in range(0, 55) if mode not in (41, 45, 46, 47)]


def talk(mode, speaker, text, channel=12, statement=7):
    return message(170, num(1, statement) + sub(2, speaker) + num(3, 30) + num(4, mode)
                   + sub(5, coordinate(1000, 1000, 7)) + num(6, channel) + sub(7, text) + num(8, 1))


def text_message(mode, text, value=0, second=0, channel=12):
    return message(180, num(1, mode) + sub(2, coordinate(1000, 1001, 7)) + num(3, value) + num(4, 180)
                   + num(5, second) + num(6, 5) + num(7, channel) + sub(8, text))


open_guild = message(172, num(1, 12) + sub(2, b"Guild") + sub(3, sub(1, b"Maren") + sub(1, b"Orrin") + sub(2, b"Ysolde")))

seeds = {
    "talk-every-mode": records(open_guild, *[talk(mode, b"Maren", b"word %d" % mode) for mode in MODES]),
    "messages-every-mode": records(open_guild, *[text_message(mode, b"text %d" % mode, 25, -4) for mode in MODES]),
    "npc-conversation": records(
        talk(10, b"Ardel", b"Welcome, {Orrin}. Ask about the {ferry} or {bank}."),
        talk(11, b"Ardel", b"A < b & <img src=x> {unclosed"),
        talk(12, b"Orrin", b"ferry"),
        talk(10, b"Bram", b"I am an NPC with an ignored name"),
        talk(11, b"Nobody", b"no open bubble")),
    "ignored-and-private": records(
        talk(1, b"Bram", b"you cannot hear me"),
        talk(3, b"Maren", b"over here"),
        talk(4, b"Ysolde", b"psst, see http://example.org"),
        talk(4, b"Ysolde", b"again"),
        talk(9, b"orrin", b"lux"),
        talk(53, b"Rat", b"squeak")),
    "channels-and-events": records(
        message(171, sub(1, num(1, 1) + sub(2, b"Trade")) + sub(1, num(1, 65535) + sub(2, b"Private Chat Channel"))),
        open_guild,
        message(178, num(1, 42) + sub(2, b"Orrin's Channel")),
        message(243, num(1, 12) + sub(2, b"Maren") + num(3, 0)),
        message(243, num(1, 99) + sub(2, b"Maren") + num(3, 1)),
        message(243, num(1, 12) + sub(2, b"Maren") + num(3, 4)),
        text_message(6, b"Bram invites you to Bram's Channel."),
        text_message(6, b"You have been excluded from the channel Bram's Channel."),
        text_message(31, b"Loot of a rat: {3031|<b>cheese</b>} and {99999|coin}"),
        message(179, num(1, 42)),
        message(179, num(1, 12)),
        message(173, sub(1, b"Ysolde"))),
}

write_corpus(seeds, os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus"))
