#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include check on a tiny tree: each case is one source file and the problems it must
give, so a check that lets an upward or a sideways include through fails here."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_includes  # noqa: E402

TREE = ["core/date_key.h", "store/mark_lines.h", "ui/day_button.h", "ui/toolkit/enter_key.h",
        "ui/calendar_window.h", "ui/note_dialog.h", "ui/marked_dates_window.h", "ui/window_set.h",
        "app/start_up.h", "tests/store/store_test_support.h"]

# name, the file, its text, the problems expected (their texts, in order)
CASES = [
    ("CoreIncludesCore", "core/grid.h", '#include "core/date_key.h"\n', []),
    ("CoreIncludesItsNeighbour", "core/grid.cpp", '#include "date_key.h"\n', []),
    ("CoreIncludesStore", "core/grid.h", '#include "store/mark_lines.h"\n',
     ["core/grid.h:1: core/ must not include store/mark_lines.h (store/)"]),
    ("CoreIncludesAppInAngleBrackets", "core/grid.h", "#include <app/start_up.h>\n",
     ["core/grid.h:1: core/ must not include app/start_up.h (app/)"]),
    ("StoreIncludesCore", "store/mark_file.cpp", '#include "core/date_key.h"\n#include "store/mark_lines.h"\n', []),
    ("StoreIncludesUi", "store/mark_file.cpp", '#include <QFile>\n#include "ui/day_button.h"\n',
     ["store/mark_file.cpp:2: store/ must not include ui/day_button.h (ui/)"]),
    ("UiIncludesStore", "ui/day_button.cpp", '#include "store/mark_lines.h"\n',
     ["ui/day_button.cpp:1: ui/ must not include store/mark_lines.h (store/)"]),
    ("UiIncludesAppThroughItsParent", "ui/day_button.cpp", '#include "../app/start_up.h"\n',
     ["ui/day_button.cpp:1: ui/ must not include ../app/start_up.h (app/)"]),
    ("UiIncludesAppFromASubfolder", "ui/toolkit/enter_key.cpp", '#include "../../app/start_up.h"\n',
     ["ui/toolkit/enter_key.cpp:1: ui/ must not include ../../app/start_up.h (app/)"]),
    ("UiIncludesCoreThroughItsParent", "ui/day_button.cpp", '#include "../core/date_key.h"\n', []),
    ("UiIncludesItsToolkit", "ui/day_button.cpp", '#include "toolkit/enter_key.h"\n#include "ui/day_button.h"\n',
     []),
    ("UiIncludesTests", "ui/day_button.cpp", '#include "tests/store/store_test_support.h"\n',
     ["ui/day_button.cpp:1: ui/ must not include tests/store/store_test_support.h (tests/)"]),
    ("SpacedDirective", "core/grid.h", '  #  include   "ui/day_button.h"\n',
     ["core/grid.h:1: core/ must not include ui/day_button.h (ui/)"]),
    ("OutOfTheTree", "store/mark_file.cpp", '#include "../../elsewhere/app/start_up.h"\n',
     ["store/mark_file.cpp:1: store/ must not include ../../elsewhere/app/start_up.h (outside the tree)"]),
    ("SystemAndLibraryHeaders", "ui/day_button.cpp", "#include <QWidget>\n#include <sys/file.h>\n#include <vector>\n",
     []),
    ("CommentedOut", "core/grid.cpp", '// #include "app/start_up.h"\n', []),
    ("AppIncludesEveryLayer", "app/main.cpp",
     '#include "app/start_up.h"\n#include "core/date_key.h"\n#include "store/mark_lines.h"\n#include "ui/day_button.h"\n',
     []),
    ("SeveralInOneFile", "store/mark_file.h", '#include "app/start_up.h"\n#include "core/date_key.h"\n#include "ui/day_button.h"\n',
     ["store/mark_file.h:1: store/ must not include app/start_up.h (app/)",
      "store/mark_file.h:3: store/ must not include ui/day_button.h (ui/)"]),
    ("WindowIncludesTheWindowSet", "ui/calendar_window_cells.cpp", '#include "ui/window_set.h"\n',
     ["ui/calendar_window_cells.cpp:1: ui/window_set.h: the calendar_window must not reach the window set; "
      "it signals instead"]),
    ("WindowIncludesAnotherWindow", "ui/note_dialog.cpp", '#include "calendar_window.h"\n',
     ["ui/note_dialog.cpp:1: calendar_window.h: the note_dialog must not know another window; it signals instead"]),
    ("WindowIncludesItsOwnHeader", "ui/marked_dates_window.cpp",
     '#include "marked_dates_window.h"\n#include "ui/day_button.h"\n', []),
    ("WindowSetIncludesEveryWindow", "ui/window_set.cpp",
     '#include "ui/calendar_window.h"\n#include "ui/note_dialog.h"\n#include "ui/marked_dates_window.h"\n', []),
    ("AppIncludesTheWindows", "app/calendar_wiring.cpp", '#include "ui/note_dialog.h"\n#include "ui/window_set.h"\n',
     []),
]


class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        for path in TREE:
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            (self.root / path).write_text("#pragma once\n")

    def tearDown(self):
        self.dir.cleanup()

    def test_cases(self):
        for name, path, text, expected in CASES:
            with self.subTest(name):
                (self.root / path).write_text(text)
                try:
                    self.assertEqual(list(check_includes.problems(self.root)), expected)
                finally:
                    if path in TREE:
                        (self.root / path).write_text("#pragma once\n")
                    else:
                        (self.root / path).unlink()


if __name__ == "__main__":
    unittest.main()
