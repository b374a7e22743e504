#!/usr/bin/env python3
"""The foundation and the transport stand alone: src/shared, src/protobuf and src/enumconversion include only each
other, src/network includes only those three and itself, and src/protocol only those, the network and itself.
The options (src/config) include only those, the drawing areas (assets, sprites, appearances, animation, renderer),
the game actions and themselves; the game actions are still files of src/input (IGameAction.h, EGameActionType.h,
actions/, contexts/, GameActionSelection, GameActionCaptions), the rest of src/input is not theirs. Every other area
may include what it needs.

usage: check_layering.py <src folder>
Prints one line per offending include (file:line: what) and exits 1 when there is any."""
import os
import re
import sys

FOUNDATION = {'shared', 'protobuf', 'enumconversion'}
ALLOWED = {area: FOUNDATION for area in FOUNDATION}
ALLOWED['network'] = FOUNDATION | {'network'}
ALLOWED['protocol'] = FOUNDATION | {'network', 'protocol'}
DRAWING = {'assets', 'sprites', 'appearances', 'animation', 'renderer'}
ALLOWED['config'] = FOUNDATION | {'network', 'protocol'} | DRAWING | {'gameactions', 'input', 'config'}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z0-9_]+)/')
# The files of src/input that are game actions, below the options.
GAME_ACTION_FILES = re.compile(
    r'^\s*#\s*include\s*[<"]input/(IGameAction\.h|EGameActionType\.h|actions/|contexts/|GameActionSelection\.h|'
    r'GameActionCaptions\.h)')


def refused(src, area, target, line):
    if target == 'input' and area == 'config' and not GAME_ACTION_FILES.match(line):
        return True
    return os.path.isdir(os.path.join(src, target)) and target not in ALLOWED[area]


def offences(src):
    for area in sorted(ALLOWED):
        for folder, _, files in sorted(os.walk(os.path.join(src, area))):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp', '.proto')):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        if refused(src, area, target, line):
                            shown = os.path.relpath(path, os.path.dirname(src))
                            yield f'{shown}:{number}: the {area} area must not include "{target}/": {line.strip()}'


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__)
        return 2
    found = list(offences(os.path.abspath(sys.argv[1])))
    for line in found:
        print(line)
    alone = 'the foundation and the transport stand alone, and the options include nothing above the game actions'
    print(f'{len(found)} include(s) across the layers' if found else alone)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
