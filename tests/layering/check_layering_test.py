#!/usr/bin/env python3
"""The layering check on small planted trees: it passes a clean one and names each kind of fault."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layering.py')


def plant(root, areas):
    """areas: {name: (declared neighbours or None for no CMakeLists.txt, [included areas])}"""
    for name, (declared, included) in areas.items():
        folder = os.path.join(root, name)
        os.makedirs(os.path.join(folder, 'sub'))
        if declared is not None:
            with open(os.path.join(folder, 'CMakeLists.txt'), 'w') as lists:
                named = ' '.join(declared)
                lists.write(f'# AREAS commented is no neighbour\nadd_client_area(NAME {name}\n  AREAS {named}\n  DEPENDS Qt5::Core)\n')
        with open(os.path.join(folder, 'sub', 'TUnit.cpp'), 'w') as source:
            source.write(f'#include "{name}/sub/TUnit.h"\n#include <QString>\n')
            source.writelines(f'#include "{n}/TThing.h"\n' for n in included)


def run(areas):
    with tempfile.TemporaryDirectory() as root:
        plant(root, areas)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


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


if __name__ == '__main__':
    unittest.main()
