#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Marks reach the disk soon after every change, not only at the close, under a window manager:
marks made and a note stored, two seconds of waiting, then kill -9: the mark file holds them.
The X server ended under a running calendar: the mark file holds the marks made before."""

import datetime
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import cell_centre, cell_of  # noqa: E402
from close_support import (DIALOG_LEFT_BUTTON, click, end_x_server, far_marks, mark_file, open_note_dialog,  # noqa: E402
                           start, wait_for_file)
from mark_file_support import read, read_only  # noqa: E402

MARKED = datetime.date(2019, 8, 5)
CYCLED = datetime.date(2019, 8, 7)
NOTED = datetime.date(2019, 8, 9)


def make_marks(session, app, window):
    """Marks made with the mouse and a note stored; returns the marks the file must hold."""
    click(window, cell_centre(cell_of(MARKED)))
    for _ in range(2):
        click(window, cell_centre(cell_of(CYCLED)))
    dialog = open_note_dialog(session, app, window, NOTED)
    dialog.type_text("Gym")
    dialog.idle()
    click(dialog, DIALOG_LEFT_BUTTON)
    window.idle()
    return [(MARKED, 1, ""), (CYCLED, 2, ""), (NOTED, 1, "Gym")]


def killed(session):
    kept = far_marks(2)
    app, window = start(session, kept)
    expected = mark_file(kept + make_marks(session, app, window))
    time.sleep(2)
    app.proc.kill()
    app.wait_exit()
    text = read(app.path("tolve.ini"))
    check(text == expected, f"two seconds after the last change and a kill -9 the mark file holds\n"
                            f"{text!r}\nexpected\n{expected!r}")
    check(read_only(app.path("tolve.ini")), "the mark file is not read-only between writes")


def x_server_ended(session):
    app, window = start(session, [])
    expected = mark_file(make_marks(session, app, window))
    # Ended at once, not a second later: the marks go to the file on the program's way out.
    end_x_server(session)
    status = app.wait_exit()
    check(status is not None and status >= 0, f"tolve died of signal {-status} when the X server ended\n"
                                               f"{app.output()}")
    wait_for_file(app, expected, "after the X server ended")


def scenario(session):
    killed(session)
    x_server_ended(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
