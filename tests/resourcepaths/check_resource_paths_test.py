#!/usr/bin/env python3
"""The resource-path check on small planted trees: it passes a clean one and names each kind of fault."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_resource_paths.py')

CLEAN_FILES = ['qml/gamewindow.qml', 'qml/market/MarketDialog.qml', 'qml/outfits/outfitrows.js',
               'qmlcomponents/qmldir', 'qmlcomponents/controls/ZarnoLever.qml']
CLEAN_ENTRIES = ['<file>qml/gamewindow.qml</file>',
                 '<file alias="qml/MarketDialog.qml">qml/market/MarketDialog.qml</file>',
                 '<file alias="qml/outfitrows.js">qml/outfits/outfitrows.js</file>',
                 '<file>qmlcomponents/qmldir</file>',
                 '<file alias="qmlcomponents/ZarnoLever.qml">qmlcomponents/controls/ZarnoLever.qml</file>']

QMLDIR = '# The lever is one for the whole module.\nsingleton ZarnoLever 1.0 ZarnoLever.qml\n'


def run(files, qrc_entries, qmldir=QMLDIR):
    with tempfile.TemporaryDirectory() as root:
        for path in files:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as file:
                file.write(qmldir if path.endswith('/qmldir') else 'import QtQuick 2.15\nItem {}\n')
        with open(os.path.join(root, 'resources.qrc'), 'w') as file:
            file.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n    ')
            file.write('\n    '.join(qrc_entries))
            file.write('\n</qresource>\n</RCC>\n')
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class ResourcePathsCheck(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        code, out = run(CLEAN_FILES, CLEAN_ENTRIES)
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named(self):
        rows = [
            ('an entry without its file', CLEAN_FILES[1:], CLEAN_ENTRIES,
             'qml/gamewindow.qml: named in resources.qrc, no such file'),
            ('a document not listed', CLEAN_FILES + ['qml/market/MarketRow.qml'], CLEAN_ENTRIES,
             'qml/market/MarketRow.qml: not in resources.qrc (expected as qml/MarketRow.qml)'),
            ('a script not listed', CLEAN_FILES + ['qml/store/storerows.js'], CLEAN_ENTRIES,
             'qml/store/storerows.js: not in resources.qrc (expected as qml/storerows.js)'),
            ('a moved document without its alias', CLEAN_FILES,
             [e.replace(' alias="qml/MarketDialog.qml"', '') for e in CLEAN_ENTRIES],
             'qml/market/MarketDialog.qml: in resources.qrc as qml/market/MarketDialog.qml, '
             'expected as qml/MarketDialog.qml'),
            ('an alias under another top folder', CLEAN_FILES,
             [e.replace('alias="qmlcomponents/ZarnoLever.qml"', 'alias="qml/ZarnoLever.qml"') for e in CLEAN_ENTRIES],
             'expected as qmlcomponents/ZarnoLever.qml'),
            ('two entries on one resource path', CLEAN_FILES + ['qml/store/MarketDialog.qml'],
             CLEAN_ENTRIES + ['<file alias="qml/MarketDialog.qml">qml/store/MarketDialog.qml</file>'],
             'qml/MarketDialog.qml: the resource path of both qml/market/MarketDialog.qml and '
             'qml/store/MarketDialog.qml'),
            ('a document listed twice under two aliases', CLEAN_FILES,
             CLEAN_ENTRIES + ['<file alias="qml/Market.qml">qml/market/MarketDialog.qml</file>'],
             'qml/market/MarketDialog.qml: in resources.qrc 2 times, as qml/MarketDialog.qml, qml/Market.qml'),
            ('a qmldir not listed', CLEAN_FILES, [e for e in CLEAN_ENTRIES if 'qmldir' not in e],
             'qmlcomponents/qmldir: not in resources.qrc'),
            ('a qmldir naming a document by its folder', CLEAN_FILES, CLEAN_ENTRIES,
             'qmlcomponents/qmldir: names controls/ZarnoLever.qml, but resources.qrc has no '
             'qmlcomponents/controls/ZarnoLever.qml', QMLDIR.replace(' ZarnoLever.qml', ' controls/ZarnoLever.qml')),
            ('a qmldir naming a document nobody lists', CLEAN_FILES, CLEAN_ENTRIES,
             'qmlcomponents/qmldir: names ZarnoStyle.qml', QMLDIR + 'singleton ZarnoStyle 1.0 ZarnoStyle.qml\n'),
        ]
        for name, files, qrc_entries, expected, *qmldir in rows:
            with self.subTest(name):
                code, out = run(files, qrc_entries, *qmldir)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == '__main__':
    unittest.main()
