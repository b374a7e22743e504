#!/usr/bin/env python3
"""Writes the seed corpus of the recording-hint fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402


def condition(kind, data):
    return b'{"type": "CONDITION", "conditiontype": "' + kind + b'", "conditiondata": ' + data + b'}'


seeds = {
    "skip-switch-progress": b'[{"type": "SKIP_TO", "skiptotimestamp": 93000}, {"type": "SWITCH_CHANNEL", '
                            b'"channelid": 131070}, {"type": "SWITCH_CHANNEL", "channelid": 4}, '
                            b'{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "first_steps_done"}]',
    "autowalk": condition(b"AUTOWALK", b'{"coordinate": {"x": 100, "y": 200, "z": 7}, "texthint": {"text": "go"}}'),
    "move": condition(b"MOVE", b'{"objecttypeid": 3031, "amount": 300, "source": {"x": 100, "y": 200, "z": 7, '
                      b'"stackposition": 1}, "destination": {"x": 65535, "y": 66, "z": 3}, "texthint": {"text": "a"}, '
                      b'"destinationtexthint": {"text": "b", "border": false, "textanchor": "rightCenter"}}'),
    "attack-greet": b'[' + condition(b"ATTACK", b'{"creatureid": 268435461, "texthint": {"text": "a"}}') + b', '
                    + condition(b"GREET", b'{"creatureid": -1, "destinationtexthint": {"text": "b"}}') + b']',
    "use-open": b'[' + condition(b"USE", b'{"usetypeid": 3000, "coordinate": {"x": 10, "y": 20, "z": 7, '
                                         b'"stackposition": "1"}}') + b', '
                + condition(b"OPEN_IN_NEW_WINDOW", b'{"usetypeid": 70000, "coordinate": {"x": 65535, "y": 3, '
                                                   b'"z": 0}, "texthint": 5}') + b']',
    "talk": condition(b"TALK", b'{"text": "hi", "texthint": {"text": "say", "textanchor": "nowhere"}}'),
    "use-with": condition(b"USE_WITH", b'{"objecttypeid": 4330, "targettypeid": 2000, "coordinate": {"x": 65535, '
                          b'"y": 1, "z": 0}, "multiusetarget": {"x": 11, "y": 21, "z": 7}}'),
    "action-button": condition(b"ACTION_BUTTON_TRIGGERED", b'{"actionbarid": 1e300, "actionbuttonid": -2.5}'),
    "unknown-kinds": b'[{"type": "skip_to"}, {"type": "CONDITION", "conditiontype": "DANCE", "conditiondata": {}}, '
                     b'{"type": "NOTHING"}]',
    "malformed": b'[{"type": 3}, {}, {"type": "CONDITION", "conditiondata": []}, {"type": "SKIP_TO"}, '
                 b'{"type": "CONDITION", "conditiontype": "MOVE", "conditiondata": {"source": {"x": "a"}}}, '
                 b'{"type": "SWITCH_CHANNEL", "channelid": 1.5}, 7, null]',
    "huge-coordinates": condition(b"MOVE", b'{"objecttypeid": -1, "amount": -1, "source": {"x": 65535, "y": 1e12, '
                                  b'"z": -7}, "destination": {"x": 4294967296, "y": 64, "z": 999}}'),
    "cut-short": b'{"type": "CONDITION", "conditiontype": "USE", "conditiondata": {"usetypeid": 30',
}
write_corpus(seeds)
