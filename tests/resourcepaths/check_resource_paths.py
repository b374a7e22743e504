#!/usr/bin/env python3
"""The QML documents stand in folders by feature, but each keeps its resource path qrc:/qml/Name.qml or
qrc:/qmlcomponents/Name.qml, by which the controllers and tests load it and its neighbours find it. This check holds
resources.qrc to that: every file it names exists, every document under qml/ and qmlcomponents/ is named under the
resource path of its top folder and its own name, once, and no two entries share a resource path. A top folder's
qmldir, which declares the folder's singletons to the documents beside it, is named under its own path too, and each
file it names has a resource path in that folder.

Usage: check_resource_paths.py <source root>. Prints each fault and exits 1 when there is one."""
import os
import sys
import xml.etree.ElementTree as ElementTree

TOP_FOLDERS = ('qml', 'qmlcomponents')
DOCUMENT_SUFFIXES = ('.qml', '.js')


def entries(qrc_path):
    """(resource path, file path) of each entry, both relative to the resource file's folder."""
    found = []
    for resource in ElementTree.parse(qrc_path).getroot().iter('qresource'):
        prefix = resource.get('prefix', '/').strip('/')
        for entry in resource.iter('file'):
            file_path = (entry.text or '').strip()
            name = entry.get('alias') or file_path
            found.append(('/'.join(part for part in (prefix, name) if part), file_path))
    return found


def documents(root):
    for top in TOP_FOLDERS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith(DOCUMENT_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def qmldir_files(qmldir_path):
    """The files a qmldir names: the last word of each line that declares a type or a script."""
    named = []
    with open(qmldir_path, encoding='utf-8') as qmldir:
        for line in qmldir:
            words = line.split('#', 1)[0].split()
            if words and words[-1].endswith(DOCUMENT_SUFFIXES):
                named.append(words[-1])
    return named


def qmldir_faults(root, resource_paths):
    problems = []
    for top in TOP_FOLDERS:
        qmldir = top + '/qmldir'
        if not os.path.isfile(os.path.join(root, qmldir)):
            continue
        if qmldir not in resource_paths:
            problems.append(f'{qmldir}: not in resources.qrc as {qmldir}')
        for named in qmldir_files(os.path.join(root, qmldir)):
            if top + '/' + named not in resource_paths:
                problems.append(f'{qmldir}: names {named}, but resources.qrc has no {top}/{named}')
    return problems


def faults(root):
    qrc_path = os.path.join(root, 'resources.qrc')
    listed = entries(qrc_path)
    problems = []
    seen = {}
    for resource_path, file_path in listed:
        if not os.path.isfile(os.path.join(root, file_path)):
            problems.append(f'{file_path}: named in resources.qrc, no such file')
        if resource_path in seen:
            problems.append(f'{resource_path}: the resource path of both {seen[resource_path]} and {file_path}')
        seen.setdefault(resource_path, file_path)
    paths_of_file = {}
    for resource_path, file_path in listed:
        paths_of_file.setdefault(file_path, []).append(resource_path)
    for document in documents(root):
        expected = document.split('/')[0] + '/' + document.split('/')[-1]
        given = paths_of_file.get(document)
        if not given:
            problems.append(f'{document}: not in resources.qrc (expected as {expected})')
        elif expected not in given:
            problems.append(f'{document}: in resources.qrc as {", ".join(given)}, expected as {expected}')
        elif len(given) > 1:
            problems.append(f'{document}: in resources.qrc {len(given)} times, as {", ".join(given)}, expected once')
    problems += qmldir_faults(root, {resource_path for resource_path, _ in listed})
    return problems


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: check_resource_paths.py <source root>')
    problems = faults(sys.argv[1])
    for problem in problems:
        print(problem)
    print(f'{len(problems)} fault(s) in the resource paths of the QML documents')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
