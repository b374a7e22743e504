#!/usr/bin/env python3
"""The areas of the client form layers that run one way. Each area (a folder under src/) names in its
CMakeLists.txt, under AREAS in its add_client_area(...) call, the areas it may include. This check fails on an
include of an area the includer does not name, on a named area that does not exist, and on any cycle between the
named areas, so that no area can reach itself again through its neighbours.

An include counts for the file it names, found as the compiler finds it: a quoted one first in the including file's
folder, then under src/; one in angle brackets under src/ only. Its area is the first folder under src/ of that file,
however the path is written ("../store/X.h", "shared/../store/X.h"). An include found nowhere in the tree is a
generated header of the build tree, whose src/ mirrors this one (protobuf/X.pb.h, moc output), or a system header:
its path, made plain, names its area or none. An include of a file outside src/ (a test's or tool's header) is a
fault: the library cannot build on code that is not part of it.

usage: check_layering.py <src folder> [--layers]
Prints one line per fault and exits 1 when there is any; --layers prints the areas layer by layer, bottom first."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
PROTO_IMPORT = re.compile(r'^\s*import\s+(?:public\s+|weak\s+)?"([^"]+)"\s*;')
# Every kind of file the build compiles or includes: C and C++ sources and headers, inline and template parts
# included by headers, and the protocol's .proto files (whose imports become includes of the generated headers).
SOURCE_KINDS = ('.h', '.hh', '.hpp', '.hxx', '.inl', '.ipp', '.tpp', '.c', '.cc', '.cpp', '.cxx', '.proto')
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


# The area of an include of a file outside src/.
OUTSIDE = object()


def included_paths(path):
    """(line number, line, written path, quoted) for every include of a file (imports of a .proto file)."""
    with open(path, encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            include = INCLUDE.match(line)
            if include:
                yield number, line.strip(), include.group(1) or include.group(2), include.group(1) is not None
                continue
            imported = PROTO_IMPORT.match(line) if path.endswith('.proto') else None
            if imported:
                yield number, line.strip(), imported.group(1), True


def resolve(src, includer, written, quoted):
    """The real path of the file an include names, or None when no file of the tree is found."""
    bases = [os.path.dirname(includer), src] if quoted else [src]
    for base in bases:
        candidate = os.path.join(base, written)
        # The file system follows each "..", as the compiler does, so "missing/../X.h" finds nothing.
        if os.path.isfile(candidate):
            return os.path.realpath(candidate)
    return None


def included_area(src, areas, includer, written, quoted):
    """The area an include reaches, None for no area (a system header, a generated one at the top), or OUTSIDE."""
    found = resolve(src, includer, written, quoted)
    relative = os.path.relpath(found, src) if found else os.path.normpath(written)
    if found is not None and (relative == os.pardir or relative.startswith(os.pardir + os.sep)):
        return OUTSIDE
    first, _, rest = relative.partition(os.sep)
    return first if rest and first in areas else None


def includes_of(src, areas, area):
    """(file, line number, line, included area or OUTSIDE) for every include of another area or outside src/."""
    for folder, _, files in sorted(os.walk(os.path.join(src, area))):
        for name in sorted(files):
            if not name.endswith(SOURCE_KINDS):
                continue
            path = os.path.join(folder, name)
            for number, line, written, quoted in included_paths(path):
                target = included_area(src, areas, path, written, quoted)
                if target is not None and target != area:
                    yield os.path.relpath(path, os.path.dirname(src)), number, line, target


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
        for path, number, line, target in includes_of(src, set(areas), area):
            if target is OUTSIDE:
                yield f'{path}:{number}: the {area} area includes a file outside src/: {line}'
            elif target not in graph[area]:
                yield f'{path}:{number}: the {area} area does not name "{target}" in its CMakeLists.txt: {line}'
    cycle = find_cycle(graph)
    if cycle:
        yield 'the areas include each other in a cycle: ' + ' -> '.join(cycle)


def main():
    arguments = [a for a in sys.argv[1:] if a != '--layers']
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print(__doc__)
        return 2
    src = os.path.realpath(arguments[0])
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
