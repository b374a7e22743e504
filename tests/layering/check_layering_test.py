#!/usr/bin/env python3
"""The layering check on small planted trees: it passes a clean one and names each kind of fault."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layering.py')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as file:
        file.write(text)


def plant(root, areas, files):
    """areas: {name: (declared neighbours or None for no CMakeLists.txt, [included areas])}; each area has a header
    TThing.h at its top. files: {path under the root: text} for further files, written last."""
    for name, (declared, included) in areas.items():
        folder = os.path.join(root, name)
        if declared is not None:
            named = ' '.join(declared)
            call = f'add_client_area(NAME {name}\n  AREAS {named}\n  DEPENDS Qt5::Core)\n'
            write(os.path.join(folder, 'CMakeLists.txt'), '# AREAS commented is no neighbour\n' + call)
        write(os.path.join(folder, 'TThing.h'), '#pragma once\n')
        unit = f'#include "{name}/sub/TUnit.h"\n#include <QString>\n'
        write(os.path.join(folder, 'sub', 'TUnit.cpp'), unit + ''.join(f'#include "{n}/TThing.h"\n' for n in included))
    for path, text in files.items():
        write(os.path.join(root, path), text)


def run(areas, files=None):
    with tempfile.TemporaryDirectory() as top:
        root = os.path.join(top, 'src')
        plant(root, areas, files or {})
        # A header beside src/, as the tests' and tools' are.
        write(os.path.join(top, 'tests', 'support', 'TFake.h'), '#pragma once\n')
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


# The view above the store, which names only base: an area of its own the store must not be reached from.
VIEW_OVER_STORE = {'base': ([], []), 'store': (['base'], []), 'view': (['base'], [])}


class CheckLayeringTest(unittest.TestCase):
    def test_clean_layers_pass(self):
        code, out = run({'base': ([], []), 'middle': (['base'], ['base']), 'top': (['middle', 'base'], ['middle'])})
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named(self):
        cases = [
            ('undeclared include', {'base': ([], ['top']), 'top': (['base'], [])},
             'the base area does not name "top"'),
            ('cycle of declared areas', {'a': (['b'], []), 'b': (['c'], []), 'c': (['a'], [])},
             'cycle: a -> b -> c -> a'),
            ('unknown area named', {'a': (['ghost'], [])}, 'names ghost under AREAS, which is no area'),
            ('area without its call', {'a': (None, []), 'b': ([], [])}, 'no add_client_area'),
        ]
        for title, areas, expected in cases:
            with self.subTest(title):
                code, out = run(areas)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_an_include_counts_for_the_file_it_names(self):
        """However the path is written and whatever kind of file holds it, an include of the store is the store."""
        cases = [
            ('relative to the folder', 'view/TPanel.cpp', '#include "../store/TThing.h"'),
            ('two folders up', 'view/sub/TPanel.cpp', '#include "../../store/TThing.h"'),
            ('through another area', 'view/TPanel.cpp', '#include "base/../store/TThing.h"'),
            ('through its own area', 'view/TPanel.cpp', '#include "view/../store/TThing.h"'),
            ('in angle brackets', 'view/TPanel.cpp', '#include <base/../store/TThing.h>'),
            ('an inline part', 'view/TPanel.inl', '#include "store/TThing.h"'),
            ('a .hpp header', 'view/sub/TPanel.hpp', '#include "../../store/TThing.h"'),
            ('a .cxx source', 'view/TPanel.cxx', '#include "store/TThing.h"'),
            ('a C source', 'view/panel.c', '#include "store/TThing.h"'),
            ('a generated header of the build tree', 'view/TPanel.cpp', '#include "base/../store/TPanel.pb.h"'),
            ('a protocol import', 'view/panel.proto', 'import "../store/store.proto";'),
        ]
        for title, path, line in cases:
            with self.subTest(title):
                code, out = run(VIEW_OVER_STORE, {path: f'#pragma once\n{line}\n', 'store/store.proto': ''})
                self.assertEqual(code, 1, out)
                self.assertIn(f'src/{path}:2: the view area does not name "store"', out)

    def test_includes_that_stay_within_the_named_areas_pass(self):
        cases = [
            # The including file's folder comes first: view/sub/store/ is the view's own.
            ('a folder of its own named like an area', {'view/sub/store/TThing.h': '', 'view/sub/TPanel.cpp':
                                                        '#include "store/TThing.h"\n'}),
            ('its own area by a relative path', {'view/sub/TPanel.cpp': '#include "../TThing.h"\n'}),
            ('a named area by a relative path', {'view/sub/TPanel.cpp': '#include "../../base/TThing.h"\n'}),
            ('system and generated headers', {'view/TPanel.cpp': '#include <sys/stat.h>\n#include "zlib.h"\n'
                                                                 '#include "moc_TPanel.cpp"\n'}),
        ]
        for title, files in cases:
            with self.subTest(title):
                code, out = run(VIEW_OVER_STORE, files)
                self.assertEqual(code, 0, out)

    def test_an_include_of_a_file_outside_src_is_named(self):
        code, out = run(VIEW_OVER_STORE, {'view/TPanel.cpp': '#include "../../tests/support/TFake.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn('src/view/TPanel.cpp:1: the view area includes a file outside src/', out)


if __name__ == '__main__':
    unittest.main()
