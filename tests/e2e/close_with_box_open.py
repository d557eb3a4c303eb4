#!/usr/bin/python3
"""The end of the session while a message box is open, under a window manager: SIGTERM with the
"Clear all dates" confirmation open, with the main window's and the note dialog's "You have
marked 100 days (max)" open, and with a box shown at start-up. Each time the box is closed
unanswered (Clear All clears nothing), the calendar ends with status 0, the mark file holds the
marks it showed, and the lock is free."""

import datetime
import os
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import BOX_TITLE, cell_centre, cell_of  # noqa: E402
from close_support import (DIALOG_LEFT_BUTTON, check_ended_cleanly, click, far_marks,  # noqa: E402
                           mark_file, open_clear_all_box, open_note_dialog, start)
from mark_file_support import HEADER  # noqa: E402

DAY = datetime.date(2019, 8, 5)
OTHER_DAY = datetime.date(2019, 8, 6)


def clear_all_confirmation(session):
    marks = far_marks(3)
    app, window = start(session, marks)
    click(window, cell_centre(cell_of(DAY)))
    open_clear_all_box(session, app, window)
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "SIGTERM with the Clear All confirmation open",
                        mark_file(marks + [(DAY, 1, "")]))


def main_window_limit(session):
    marks = far_marks(100)
    app, window = start(session, marks)
    click(window, cell_centre(cell_of(DAY)))
    session.screen.wait_for_window(BOX_TITLE, app=app)
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "SIGTERM with the main window's limit box open", mark_file(marks))


def note_dialog_limit(session):
    # The dialog's day loses its mark while the dialog stays open, another day takes the last
    # free slot, and storing the note then finds the table full.
    marks = far_marks(99)
    app, window = start(session, marks)
    dialog = open_note_dialog(session, app, window, DAY)
    for _ in range(3):
        click(window, cell_centre(cell_of(DAY)))  # kind 2, 3, then unmarked
    click(window, cell_centre(cell_of(OTHER_DAY)))
    window.idle()
    click(dialog, DIALOG_LEFT_BUTTON)
    session.screen.wait_for_window(BOX_TITLE, app=app)
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "SIGTERM with the note dialog's limit box open",
                        mark_file(marks + [(OTHER_DAY, 1, "")]))


def start_up_box(session):
    # A mark file that is a folder cannot be read: the calendar says so before its window.
    folder = tempfile.mkdtemp(prefix="tolve-e2e-folder-file-")
    try:
        program = os.path.join(folder, "tolve")
        shutil.copy2(session.binary, program)
        os.makedirs(os.path.join(folder, "tolve.ini", "inside"))
        app = session.start(program, copy=False)
        session.screen.wait_for_window(BOX_TITLE, app=app)
        app.send_signal(signal.SIGTERM)
        check_ended_cleanly(app, "SIGTERM with a box open at start-up", HEADER)
        kept = [name for name in os.listdir(folder) if name.startswith("tolve-not-read-")]
        check(kept and os.path.isdir(os.path.join(folder, kept[0], "inside")),
              f"the folder in the mark file's place was not kept aside whole: {os.listdir(folder)}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def scenario(session):
    clear_all_confirmation(session)
    main_window_limit(session)
    note_dialog_limit(session)
    start_up_box(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
