#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every include in the layers' sources names a header of its own layer or of one below it:
core/ sees core/; store/ and ui/ each see core/ and themselves; app/ sees them all. An include
is followed as the compiler does, from the including file's folder first, so a relative path
into another folder ("../app/x.h") counts as an include of that folder.

    check_includes.py <repository root>

Inside ui/, the three windows do not know each other: a window's files (calendar_window*,
note_dialog*, marked_dates_window*) include neither another window's header nor the window
set, which makes and connects them; a window only signals.

prints one line for each include that breaks a rule, and fails when there is any."""
import os
import re
import sys
from pathlib import Path

MAY_INCLUDE = {
    "core": {"core"},
    "store": {"core", "store"},
    "ui": {"core", "ui"},
    "app": {"core", "store", "ui", "app"},
}
WINDOWS = ("calendar_window", "note_dialog", "marked_dates_window")
WINDOW_SET = "ui/window_set.h"
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl", ".ipp"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^">]+)[">]')


def included_folder(root, including, quoted, name):
    """The folder of the tree an include reaches ("" outside it), or None for a header of the
    system or of a library."""
    if quoted:
        beside = Path(os.path.normpath(including.parent / name))
        if beside.is_file():
            try:
                return beside.relative_to(root).parts[0]
            except ValueError:
                return ""
    # From an include path: the layers' folders, or the repository root in a test's build.
    parts = Path(os.path.normpath(name)).parts
    if parts and (parts[0] in MAY_INCLUDE or parts[0] == ".."):
        return "" if parts[0] == ".." else parts[0]
    if parts and (root / parts[0]).is_dir() and len(parts) > 1:
        return parts[0]  # another folder of the tree, such as tests/
    return None


def included_path(root, including, quoted, name):
    """The included file as a path from the root ("ui/x.h"), or None outside the tree."""
    if quoted:
        beside = Path(os.path.normpath(including.parent / name))
        if beside.is_file():
            try:
                return beside.relative_to(root).as_posix()
            except ValueError:
                return None
    return Path(os.path.normpath(name)).as_posix()


def window_of(root, path):
    """The window whose files these are, or None."""
    relative = path.relative_to(root)
    if len(relative.parts) != 2 or relative.parts[0] != "ui":
        return None
    return next((w for w in WINDOWS if relative.stem == w or relative.stem.startswith(w + "_")), None)


def window_problem(root, path, quoted, name):
    window = window_of(root, path)
    if window is None:
        return None
    target = included_path(root, path, quoted, name)
    if target == WINDOW_SET:
        return f"the {window} must not reach the window set; it signals instead"
    others = {f"ui/{w}.h" for w in WINDOWS if w != window}
    if target in others:
        return f"the {window} must not know another window; it signals instead"
    return None


def problems(root):
    root = Path(os.path.normpath(Path(root).absolute()))
    for layer, allowed in MAY_INCLUDE.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(2)
                quoted = match.group(1) == '"'
                folder = included_folder(root, path, quoted, name)
                if folder is not None and folder not in allowed:
                    where = f"{folder}/" if folder else "outside the tree"
                    yield f"{path.relative_to(root)}:{number}: {layer}/ must not include {name} ({where})"
                    continue
                if reason := window_problem(root, path, quoted, name):
                    yield f"{path.relative_to(root)}:{number}: {name}: {reason}"


def main(root):
    found = list(problems(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
