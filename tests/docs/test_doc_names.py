#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The document name check on a tiny tree: each case is a document line and the problems
it must give, so a check that passes a wrong name or a missing file fails here."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import doc_names  # noqa: E402

TREE = {
    "ui/note_dialog.h": "class NoteDialog : public QWidget {\n    void ok_clicked();\n};\n",
    "ui/note_dialog.cpp": "void NoteDialog::ok_clicked()\n{\n    build_cal();\n}\n",
    "ui/calendar_window.cpp": "void CalendarWindow::build_cal()\n{\n}\n",
    "store/mark_file.cpp": "bool MarkFile::save_marks() { return replace_file(); }\n",
    "tests/e2e/random_input.py": "",
}

# name, document line, problems expected (their texts, in order)
CASES = [
    ("FileThatExists", "`ui/note_dialog.cpp`", []),
    ("FileThatDoesNot", "`ui/form2.cpp`", ["doc.md:1: no file ui/form2.cpp"]),
    ("FolderThatExists", "`store/`", []),
    ("BracedPairOneMissing", "`ui/note_dialog.{h,cpp,ui}`", ["doc.md:1: no file ui/note_dialog.ui"]),
    ("MemberDefinedInTheRowsFile", "| 1 | `ui/note_dialog.cpp` | `NoteDialog::ok_clicked` |", []),
    ("MemberDeclaredInTheRowsHeader", "| 1 | `ui/note_dialog.h` | `NoteDialog::ok_clicked()` |", []),
    ("MemberOfAnotherFileThanTheRows", "| 1 | `ui/calendar_window.cpp` | `NoteDialog::ok_clicked` |",
     ["doc.md:1: NoteDialog::ok_clicked is not in ui/calendar_window.cpp"]),
    ("MemberOfAnotherClass", "| `store/mark_file.cpp` | `MarkSaver::save_marks` |",
     ["doc.md:1: MarkSaver::save_marks is not in store/mark_file.cpp"]),
    ("InTheFileOfItsOwnCell", "| `ui/note_dialog.cpp` | `replace_file` (`store/mark_file.cpp`) |", []),
    ("InNoFileOfItsRow", "| `ui/note_dialog.cpp` | `replace_file` (`ui/calendar_window.cpp`) |",
     ["doc.md:1: replace_file is not in ui/calendar_window.cpp, ui/note_dialog.cpp"]),
    ("PlainNameInTheRowsFile", "| `store/mark_file.cpp` | `replace_file()` |", []),
    ("PartOfALongerName", "| `ui/calendar_window.cpp` | `build` |",
     ["doc.md:1: build is not in ui/calendar_window.cpp"]),
    ("RowWithoutFilesAnywhere", "| `NoteDialog` | `build_cal` |", []),
    ("ProseNameAnywhere", "`store/mark_file.cpp` is written after `build_cal`", []),
    ("ProseNameNowhere", "the build is `form3_build`", ["doc.md:1: form3_build is not in the sources"]),
    ("ProseMissingFile", "see `ui/form3.h` for `build_cal`", ["doc.md:1: no file ui/form3.h"]),
    ("CommandSpansAreLeftAlone", "`ctest -L ui` and `\"Clear All\"`", []),
    ("ScriptInAFencedCommand", "```\npython3 tests/e2e/random_input.py build/app/tolve\n```", []),
    ("MissingScriptInAFencedCommand", "```sh\npython3 tests/e2e/monkey.py build/app/tolve\n```",
     ["doc.md:2: no file tests/e2e/monkey.py"]),
]


class DocNames(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        for path, text in TREE.items():
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            (self.root / path).write_text(text)

    def tearDown(self):
        self.dir.cleanup()

    def test_cases(self):
        for name, line, expected in CASES:
            with self.subTest(name):
                document = self.root / "doc.md"
                document.write_text(line + "\n")
                self.assertEqual(doc_names.check(document, self.root), expected)


if __name__ == "__main__":
    unittest.main()
