#!/usr/bin/env python3
"""The foundation and the transport stand alone: src/shared, src/protobuf and src/enumconversion include only each
other, src/network includes only those three and itself, and src/protocol only those, the network and itself.
Assets and drawing (src/sprites, src/animation, src/appearances, src/renderer, src/assets) include only those and
each other, one way: sprites, then animation, appearances and renderer, with the assets on the sprites.
Areas higher up name only the neighbours they must not include: the options (src/config) never include the game
window, the QML components or the client. Every other area may include what it needs.

usage: check_layering.py <src folder>
Prints one line per offending include (file:line: what) and exits 1 when there is any."""
import os
import re
import sys

FOUNDATION = {'shared', 'protobuf', 'enumconversion'}
ALLOWED = {area: FOUNDATION for area in FOUNDATION}
ALLOWED['network'] = FOUNDATION | {'network'}
ALLOWED['protocol'] = FOUNDATION | {'network', 'protocol'}
TRANSPORT = FOUNDATION | {'network', 'protocol'}
# Assets and drawing, bottom to top: the sprites, then the animations, the appearances and the renderer that draws
# them; the assets read the sprites' sheet records.
ALLOWED['sprites'] = TRANSPORT | {'sprites'}
ALLOWED['animation'] = TRANSPORT | {'animation'}
ALLOWED['appearances'] = TRANSPORT | {'sprites', 'animation', 'appearances'}
ALLOWED['renderer'] = TRANSPORT | {'sprites', 'animation', 'appearances', 'renderer'}
ALLOWED['assets'] = TRANSPORT | {'sprites', 'assets'}
FORBIDDEN = {'config': {'gamewindow', 'qmlcomponents', 'client'}}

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
    alone = ('the foundation, the transport and the assets and drawing stand alone, and the options include no area '
             'above them')
    print(f'{len(found)} include(s) across the layers' if found else alone)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
