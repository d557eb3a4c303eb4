#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The same real X input on Linux and, with --wine-dir, on the Windows build under Wine, today
being 1 August 2019: the grid of the date in its colours, left clicks giving three days each kind
of mark, a right click opening the note dialog of a fourth day and a note of two lines stored
with the dialog's left button, all over a mark file that already holds a note with letters
outside ASCII. The close from the title bar ends the program with status 0 and writes tolve.ini
beside the program, read-only, with exactly the bytes of marks_beside_program.ini: one fixture
for both platforms, so a file written on one reads the same on the other. Nothing goes to the
per-user place."""

import datetime
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (CLIENT, GRID_START, MAIN_TITLE, PANEL, START_TIME, TODAY,  # noqa: E402
                            cell_centre, cell_of, grid_colours, panel_pixel, wrong_cells)
from mark_file_support import HEADER, per_user_file, read, read_only  # noqa: E402
from scenario_notes import DIALOG_LEFT_BUTTON, caption  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "marks_beside_program.ini")
KEPT_DAY = datetime.date(2019, 8, 20)
START_FILE = HEADER + f"marked2={KEPT_DAY:%Y%m%d} Zahnarzt M\u00fcller \u20ac40\r\n".encode()
CLICKED = {datetime.date(2019, 8, 5): 1, datetime.date(2019, 8, 6): 2, datetime.date(2019, 8, 7): 3}
NOTE_DAY = datetime.date(2019, 8, 14)
NOTE = "Dentist 10:30\nRoom 2"


def check_grid(window, marks, what):
    shot = window.idle()
    wrong = wrong_cells(shot, GRID_START, grid_colours(GRID_START, TODAY), marks)
    check(not wrong, f"after {what}, cells with the wrong colour:\n  " + "\n  ".join(wrong))


def windows_attributes(session, path):
    """The attribute letters Windows itself reports for the file (attrib, under Wine)."""
    done = subprocess.run(["wine", "cmd", "/c", "attrib", session.wine.windows_path(path)],
                          env=session.wine.environment(), capture_output=True, text=True,
                          timeout=60)
    check(done.returncode == 0, f"attrib failed: {done.stdout}{done.stderr}")
    line = done.stdout.strip()
    return line[:line.find(":") - 1].split() if ":" in line else line


def check_nothing_per_user(session, app):
    if session.wine is None:
        places = [per_user_file(app)]
    else:
        places = glob.glob(session.wine.drive_c("users", "*", "AppData", "Roaming", "Tolve"))
    found = [place for place in places if os.path.exists(place)]
    check(not found, f"marks went to the per-user place {found}, not beside the program")


def scenario(session):
    with open(FIXTURE, "rb") as f:
        expected = f.read()
    for day in [*CLICKED, NOTE_DAY, KEPT_DAY]:
        check(day != TODAY, f"{day} is today")
        cell_of(day)  # on the grid of today

    app = session.start(date=START_TIME, files={"tolve.ini": START_FILE})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    _, _, width, height = window.geometry()
    check((width, height) == CLIENT, f"client area {width} x {height}, expected {CLIENT}")
    window.focus()
    marks = {KEPT_DAY: 2}
    check_grid(window, marks, "the start")

    for day, kind in CLICKED.items():
        for _ in range(kind):
            window.click(*cell_centre(cell_of(day)))
        marks[day] = kind
        check_grid(window, marks, f"{kind} left clicks on {day}")

    window.click(*cell_centre(cell_of(NOTE_DAY)), button=3)
    dialog = session.screen.wait_for_window(caption(NOTE_DAY), app=app)
    dialog.focus()
    dialog.idle()
    # The dialog covers part of the grid while it is open.
    seen = panel_pixel(window.idle(), NOTE_DAY)
    check(seen == PANEL[1], f"after a right click the unmarked {NOTE_DAY} shows {seen} on its "
                            f"panel, not the kind 1 picture's {PANEL[1]}")
    marks[NOTE_DAY] = 1
    dialog.type_text(NOTE)
    dialog.idle()
    dialog.click(*DIALOG_LEFT_BUTTON)
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")
    check_grid(window, marks, "storing the note")

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"the program ended with status {status} after a close request\n{app.output()}")
    path = app.path("tolve.ini")
    text = read(path)
    check(text == expected, f"beside the program the mark file holds\n{text!r}\nexpected, as in "
                            f"{os.path.basename(FIXTURE)}:\n{expected!r}")
    check(read_only(path), f"after the close the mark file is not read-only: {oct(os.stat(path).st_mode)}")
    if session.wine is not None:
        attributes = windows_attributes(session, path)
        check("R" in attributes, f"Windows reports the attributes {attributes} of the mark file")
    check_nothing_per_user(session, app)


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
