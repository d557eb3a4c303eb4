#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mark file prepared beside the program is read at the start: each marked day of the grid of
1 August 2019 shows its kind's picture and the unmarked days none; marks off the grid and of the
year 123 come through unharmed. A close from the title bar writes back the same lines, read-only."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import CELLS, GRID_START, MAIN_TITLE, PANEL, cell_date, cell_of, panel_pixel  # noqa: E402
from mark_file_support import read, read_only  # noqa: E402

MARKS = [  # (date, kind, note) in slot order
    (datetime.date(2019, 8, 15), 2, "Dentist 10:30"),
    (datetime.date(2019, 7, 16), 1, ""),
    (datetime.date(2019, 9, 30), 3, "Caf\u00e9 \u20ac"),
    (datetime.date(2019, 10, 13), 1, "the last cell"),
    (datetime.date(2020, 2, 29), 2, "off the grid"),
    (datetime.date(123, 4, 5), 3, "year 123"),
]
TEXT = (" \r\n" + "".join(f"marked{kind}={date.year:04d}{date.month:02d}{date.day:02d} {note}\r\n"
                          for date, kind, note in MARKS)).encode()


def scenario(session):
    check(TEXT.count(b"marked3=01230405 year 123") == 1, "the year 123 is written with a leading zero")
    app = session.start(files={"tolve.ini": TEXT})
    os.chmod(app.path("tolve.ini"), 0o444)  # as a close leaves it
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    shot = window.idle()

    wrong = []
    on_grid = {date: kind for date, kind, _ in MARKS if 0 <= (date - GRID_START).days < CELLS}
    check(len(on_grid) == 4, f"four of the marks lie on the grid, not {on_grid}")
    for date, kind in on_grid.items():
        seen = panel_pixel(shot, date)
        if seen != PANEL[kind]:
            wrong.append(f"{date} (cell {cell_of(date)}): {seen}, expected the kind {kind} panel {PANEL[kind]}")
    for offset in (2, 10, 30, 60):
        date = cell_date(offset)
        if date not in on_grid and panel_pixel(shot, date) in PANEL.values():
            wrong.append(f"{date} (cell {offset}) shows a picture but has no mark")
    check(not wrong, "the grid does not show the file's marks:\n  " + "\n  ".join(wrong))

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    path = app.path("tolve.ini")
    check(read(path) == TEXT, f"after the close the file holds\n{read(path)!r}\nexpected\n{TEXT!r}")
    check(read_only(path), "after the close the mark file is not read-only")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
