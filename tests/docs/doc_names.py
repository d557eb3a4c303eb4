#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that a document cites only files and names the source tree holds.

In `code` spans: a path (`ui/note_dialog.cpp`, `app/`, `ui/note_dialog.{h,cpp}`) must exist,
and a name (`build_cal`, `NoteDialog::ok_clicked`, `day_cell()`) must appear in the sources. In
a table row that cites files, a name must appear in one of the files cited in its row: a row
that says "this file, this function" is held to it. In fenced blocks, the scripts and tests a command runs must exist. Spans with a space in
them (commands, texts the program shows) are not names and are left alone.

Usage: doc_names.py DOCUMENT SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

SOURCE_FOLDERS = ("core", "store", "ui", "app", "tests", "bench", "icons")
SOURCE_SUFFIXES = {".cpp", ".h", ".py", ".sh", ".cmake", ".txt"}
PATH_SUFFIXES = SOURCE_SUFFIXES | {".md", ".supp", ".json"}
NAME = re.compile(r"^~?[A-Za-z_]\w*(::~?[A-Za-z_]\w*)*(\(\))?$")
SPAN = re.compile(r"`([^`\n]+)`")
COMMAND_PATH = re.compile(r"(?<![\w/.-])((?:scripts|tests|bench)/[\w./-]+\.(?:py|sh))\b")


def expand_braces(text):
    """`ui/note_dialog.{h,cpp}` names two files."""
    m = re.search(r"\{([^{}]*)\}", text)
    if not m:
        return [text]
    return [p for alt in m.group(1).split(",") for p in expand_braces(text[: m.start()] + alt + text[m.end():])]


def is_path(span):
    if "/" not in span:
        return False
    return span.endswith("/") or any(p.endswith(tuple(PATH_SUFFIXES)) for p in expand_braces(span))


class Sources:
    def __init__(self, root):
        self.root = root
        self.texts = {}

    def text(self, path):
        if path not in self.texts:
            try:
                self.texts[path] = path.read_text(encoding="utf-8", errors="replace")
            except OSError:
                self.texts[path] = ""
        return self.texts[path]

    def all_files(self):
        for folder in SOURCE_FOLDERS:
            base = self.root / folder
            if base.is_dir():
                yield from (p for p in sorted(base.rglob("*")) if p.suffix in SOURCE_SUFFIXES and p.is_file())

    def holds(self, name, files):
        """Whether the name appears in one of the files: Class::member as written in a
        definition, or as a member of a class the file declares."""
        name = name.removesuffix("()")
        parts = name.split("::")
        word = re.compile(r"(?<![\w])" + re.escape(parts[-1]) + r"(?![\w])")
        for path in files:
            text = self.text(path)
            if len(parts) == 1:
                if word.search(text):
                    return True
            elif name in text:
                return True
            elif re.search(r"\b(class|struct|enum class)\s+" + re.escape(parts[-2]) + r"\b", text) and word.search(text):
                return True
        return False


def check(document, root):
    sources = Sources(root)
    problems = []
    in_fence = False
    for number, line in enumerate(document.read_text(encoding="utf-8").splitlines(), 1):
        if line.lstrip().startswith("```"):
            in_fence = not in_fence
            continue
        if in_fence:
            for cited in COMMAND_PATH.findall(line):
                if not (root / cited).exists():
                    problems.append(f"{document.name}:{number}: no file {cited}")
            continue
        table_row = line.lstrip().startswith("|")
        cells = line.strip().strip("|").split("|") if table_row else [line]
        cited_in = [cited_files(cell, root, document.name, number, problems) for cell in cells]
        row_files = [path for files in cited_in for path in files]
        for cell, files in zip(cells, cited_in):
            context = list(dict.fromkeys(files + row_files)) if table_row else []
            for span in SPAN.findall(cell):
                span = span.strip()
                if is_path(span) or not NAME.match(span):
                    continue
                if not sources.holds(span, context or list(sources.all_files())):
                    where = ", ".join(str(p.relative_to(root)) for p in context) if context else "the sources"
                    problems.append(f"{document.name}:{number}: {span} is not in {where}")
    return problems


def cited_files(text, root, name, number, problems):
    """The files a piece of a line cites; a path that does not exist is a problem."""
    files = []
    for span in SPAN.findall(text):
        span = span.strip()
        if not is_path(span):
            continue
        for cited in expand_braces(span):
            target = root / cited
            if not target.exists():
                problems.append(f"{name}:{number}: no file {cited}")
            elif target.is_file():
                files.append(target)
    return files


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    document, root = Path(argv[1]), Path(argv[2])
    if not document.is_file():
        print(f"no document {document}", file=sys.stderr)
        return 1
    problems = check(document, root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
