#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of the session while a message box is open, under a window manager: SIGTERM with the
"Clear all dates" confirmation open, with the main window's and the note dialog's "You have
marked 100 days (max)" open, with a box shown at start-up or at the close, and with the second
copy's "already open" box; and the main window's close box with the confirmation open. Each
time the box is closed unanswered (Clear All clears nothing), the calendar ends with status 0,
the marks it showed are in the mark file (or, when that cannot be written, in the user's own)
and the lock is free."""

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
from mark_file_support import HEADER, per_user_file, read  # noqa: E402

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


def close_box_with_clear_all_open(session):
    # Qt itself drops a close request to a window that a modal box blocks.
    marks = far_marks(3)
    app, window = start(session, marks)
    click(window, cell_centre(cell_of(DAY)))
    open_clear_all_box(session, app, window)
    window.request_close()
    check_ended_cleanly(app, "the close box with the Clear All confirmation open",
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


def second_copy_box(session):
    # A running copy that does not answer: a second copy on its marks says so in a box.
    marks = far_marks(2)
    first, window = start(session, marks)
    first.send_signal(signal.SIGSTOP)
    try:
        second = session.start(first.exe, copy=False, home=first.home)
        session.screen.wait_for_window(BOX_TITLE, app=second)
        second.send_signal(signal.SIGTERM)
        status = second.wait_exit()
        check(status == 0, f"after SIGTERM with its box open the second copy ended with status {status}\n"
                           f"{second.output()}")
    finally:
        first.send_signal(signal.SIGCONT)
    window.request_close()
    check_ended_cleanly(first, "the first copy's close", mark_file(marks))


def close_box(session):
    # The close cannot write the file (its folder became a plain file): it saves the marks in the
    # user's own folder and says so in a box, which SIGTERM then closes.
    marks = far_marks(2)
    app, window = start(session, marks)
    click(window, cell_centre(cell_of(DAY)))
    window.idle()
    shutil.rmtree(app.folder)
    with open(app.folder, "w") as f:
        f.write("no longer a folder")
    try:
        window.request_close()
        session.screen.wait_for_window(BOX_TITLE, app=app)
        app.send_signal(signal.SIGTERM)
        status = app.wait_exit()
        check(status == 0, f"after SIGTERM with the close's box open tolve ended with status {status}\n"
                           f"{app.output()}")
        saved = per_user_file(app)
        expected = mark_file(marks + [(DAY, 1, "")])
        check(os.path.isfile(saved) and read(saved) == expected,
              f"the marks were not saved in {saved}: {read(saved) if os.path.isfile(saved) else None!r}")
    finally:
        os.remove(app.folder)


def scenario(session):
    clear_all_confirmation(session)
    close_box_with_clear_all_open(session)
    close_box(session)
    second_copy_box(session)
    main_window_limit(session)
    note_dialog_limit(session)
    start_up_box(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
