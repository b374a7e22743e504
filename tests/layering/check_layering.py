#!/usr/bin/env python3
"""The areas of the client form layers that run one way. Each area (a folder under src/) names in its
CMakeLists.txt, under AREAS in its add_client_area(...) call, the areas it may include. This check fails on an
include of an area the includer does not name, on a named area that does not exist, and on any cycle between the
named areas, so that no area can reach itself again through its neighbours.

usage: check_layering.py <src folder> [--layers]
Prints one line per fault and exits 1 when there is any; --layers prints the areas layer by layer, bottom first."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z0-9_]+)/')
AREA_CALL = re.compile(r'add_client_area\s*\((.*?)\)', re.S)
NAMED_AREAS = re.compile(r'\bAREAS\b(.*?)(?=\b(?:NAME|SOURCES|DEPENDS|PRIVATE_DEPENDS|SEPARATE_UNITS)\b|$)', re.S)


def areas_of(src):
    return sorted(name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name)))


def declared_neighbours(src, area):
    """The areas named under AREAS in the add_client_area calls of the area's folder (a folder may hold more than
    one, e.g. the client's start-up and its QML type registration), or None when it has none."""
    path = os.path.join(src, area, 'CMakeLists.txt')
    if not os.path.isfile(path):
        return None
    with open(path, encoding='utf-8') as lists:
        calls = AREA_CALL.findall(re.sub(r'#[^\n]*', '', lists.read()))
    if not calls:
        return None
    return {name for call in calls for names in NAMED_AREAS.findall(call) for name in names.split()} - {area}


def includes_of(src, area):
    """(file, line number, line, included area) for every include of another area."""
    for folder, _, files in sorted(os.walk(os.path.join(src, area))):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp', '.proto')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match and match.group(1) != area:
                        yield os.path.relpath(path, os.path.dirname(src)), number, line.strip(), match.group(1)


def find_cycle(graph):
    """One cycle of the graph as a list of areas (first == last), or None."""
    state = {}
    trail = []

    def visit(area):
        state[area] = 'open'
        trail.append(area)
        for neighbour in sorted(graph.get(area, ())):
            if state.get(neighbour) == 'open':
                return trail[trail.index(neighbour):] + [neighbour]
            if neighbour not in state:
                cycle = visit(neighbour)
                if cycle:
                    return cycle
        trail.pop()
        state[area] = 'done'
        return None

    for area in sorted(graph):
        if area not in state:
            cycle = visit(area)
            if cycle:
                return cycle
    return None


def layers(graph):
    """The areas by height: an area stands one layer above the highest area it names."""
    height = {}

    def measure(area):
        if area not in height:
            height[area] = 1 + max((measure(n) for n in graph.get(area, ())), default=-1)
        return height[area]

    for area in graph:
        measure(area)
    return [sorted(a for a in graph if height[a] == level) for level in range(max(height.values()) + 1)]


def faults(src):
    areas = areas_of(src)
    graph = {}
    for area in areas:
        named = declared_neighbours(src, area)
        if named is None:
            yield f'src/{area}/CMakeLists.txt: no add_client_area(...) naming the areas {area} may include'
            continue
        for unknown in sorted(named - set(areas)):
            yield f'src/{area}/CMakeLists.txt: names {unknown} under AREAS, which is no area under src/'
        graph[area] = named & set(areas)
    for area in graph:
        for path, number, line, target in includes_of(src, area):
            if target in areas and target not in graph[area]:
                yield f'{path}:{number}: the {area} area does not name "{target}" in its CMakeLists.txt: {line}'
    cycle = find_cycle(graph)
    if cycle:
        yield 'the areas include each other in a cycle: ' + ' -> '.join(cycle)


def main():
    arguments = [a for a in sys.argv[1:] if a != '--layers']
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print(__doc__)
        return 2
    src = os.path.abspath(arguments[0])
    found = list(faults(src))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} fault(s) in the layers of the areas')
        return 1
    if '--layers' in sys.argv:
        graph = {area: declared_neighbours(src, area) for area in areas_of(src)}
        for level, names in enumerate(layers(graph)):
            print(f'{level}: {" ".join(names)}')
    print('every area includes only the areas it names, and the areas form no cycle')
    return 0


if __name__ == '__main__':
    sys.exit(main())
