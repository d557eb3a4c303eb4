#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every finished translation in translations/*.ts keeps the arguments of its English text:
%1, %2, ... and %n, each form of a plural too. A translation that dropped one would hide what
it stands for, such as the path where a user's marks were kept.

    translation_arguments.py <folder of the .ts files>
"""

import glob
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

FOLDER = None  # set from the command line

ARGUMENT = re.compile(r"%L?(\d+|n)")


def arguments(text):
    return sorted(set(ARGUMENT.findall(text or "")))


def mismatches(ts_text):
    """(English, translation) of each finished translation whose arguments differ."""
    found = []
    for message in ET.fromstring(ts_text).iter("message"):
        english = message.findtext("source")
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        forms = [f.text for f in translation.findall("numerusform")] or [translation.text]
        found += [(english, form) for form in forms if form and arguments(form) != arguments(english)]
    return found


def ts(translation):
    return ('<TS version="2.1" language="xx"><context><name>MarkFile</name><message>'
            '<source>The file\n%1\nis kept as\n%2</source>' + translation + '</message></context></TS>')


class TheCheck(unittest.TestCase):
    """The check itself, on small files, so that it cannot pass by finding nothing."""

    def test_finds_a_dropped_or_added_argument(self):
        for name, translation in (
                ("DroppedPath", "<translation>Die Datei\n%1\nwird aufbewahrt</translation>"),
                ("AddedArgument", "<translation>Die Datei\n%1\n%3\nwird aufbewahrt als\n%2</translation>"),
                ("PluralFormDropsIt", '<translation><numerusform>%1 %2</numerusform>'
                                      '<numerusform>%1</numerusform></translation>')):
            with self.subTest(name):
                self.assertEqual(len(mismatches(ts(translation))), 1)

    def test_accepts_the_same_arguments_in_another_order(self):
        for name, translation in (
                ("OtherOrder", "<translation>Aufbewahrt als\n%2\nwird\n%1</translation>"),
                ("UnfinishedIsEnglish", '<translation type="unfinished"></translation>')):
            with self.subTest(name):
                self.assertEqual(mismatches(ts(translation)), [])


class Translations(unittest.TestCase):
    def test_every_translation_keeps_the_arguments(self):
        files = sorted(glob.glob(os.path.join(FOLDER, "tolve_*.ts")))
        self.assertTrue(files, FOLDER)
        for path in files:
            with self.subTest(os.path.basename(path)):
                with open(path, "rb") as f:
                    self.assertEqual(mismatches(f.read()), [])


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main()
