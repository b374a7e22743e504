#!/usr/bin/env python3
"""The foundation and the transport stand alone: src/shared, src/protobuf and src/enumconversion include only each
other, src/network includes only those three and itself, and src/protocol only those, the network and itself.
Areas higher up name only the neighbours they must not include: the options (src/config) never include the game
window, the QML components or the client; the QML components (src/qmlcomponents) include no feature, session or
client area, and the drawing areas never include the QML components. Every other area may include what it needs.

usage: check_layering.py <src folder>
Prints one line per offending include (file:line: what) and exits 1 when there is any."""
import os
import re
import sys

FOUNDATION = {'shared', 'protobuf', 'enumconversion'}
ALLOWED = {area: FOUNDATION for area in FOUNDATION}
ALLOWED['network'] = FOUNDATION | {'network'}
ALLOWED['protocol'] = FOUNDATION | {'network', 'protocol'}
FORBIDDEN = {'config': {'gamewindow', 'qmlcomponents', 'client'}}
# The QML toolkit sits below every feature: their items and services live with them, and the client registers them.
FORBIDDEN['qmlcomponents'] = {
    'authentication', 'bossbestiary', 'chat', 'client', 'container', 'creatures', 'cyclopedia', 'dailyreward',
    'effects', 'exaltation', 'exivaoptions', 'friends', 'game', 'highscores', 'imbuing', 'market', 'minimap', 'news',
    'prey', 'questlog', 'quickloot', 'reporting', 'screenshot', 'sessiondump', 'skillwheel', 'sound', 'store',
    'systemsurvey', 'teamfinder', 'trade', 'tutorial'}
for drawing in ('assets', 'sprites', 'appearances', 'animation', 'renderer'):
    FORBIDDEN.setdefault(drawing, set()).add('qmlcomponents')

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z0-9_]+)/')


def refused(src, area, target):
    if area in ALLOWED:
        return os.path.isdir(os.path.join(src, target)) and target not in ALLOWED[area]
    return target in FORBIDDEN[area]


def offences(src):
    for area in sorted(set(ALLOWED) | set(FORBIDDEN)):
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
                        if refused(src, area, target):
                            shown = os.path.relpath(path, os.path.dirname(src))
                            yield f'{shown}:{number}: the {area} area must not include "{target}/": {line.strip()}'


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__)
        return 2
    found = list(offences(os.path.abspath(sys.argv[1])))
    for line in found:
        print(line)
    alone = ('the foundation and the transport stand alone, and the options and the QML components include no area'
             ' above them')
    print(f'{len(found)} include(s) across the layers' if found else alone)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
