# SPDX-License-Identifier: GPL-3.0-or-later
"""What the close and crash scenarios share: prepared mark files, the main window's and the
dialogs' controls, and looks at the file and its lock after the calendar has ended."""

import datetime
import fcntl
import os

import harness
from harness import check
from calendar_model import CLEAR_ALL_TITLE, LIST_TITLE, MAIN_TITLE, MONTHS, cell_centre, cell_of
from mark_file_support import HEADER, read

ALL_DATES = (163 + 87 // 2, 608 + 21 // 2)  # the main window's "All  Dates"
CLEAR_ALL = (240 + 89 // 2, 267 + 25 // 2)  # in the marked-dates window
DIALOG_LEFT_BUTTON = (8 + 113 // 2, 60 + 25 // 2)
DIALOG_TEXT = (8 + 281 // 2, 8 + 45 // 2)


def mark_line(date, kind=1, note=""):
    return f"marked{kind}={date:%Y%m%d} {note}\r\n".encode()


def mark_file(marks):
    """The file the calendar writes for marks, a list of (date, kind, note)."""
    return HEADER + b"".join(mark_line(*mark) for mark in marks)


def far_marks(count):
    """count marks on days of 2021, far from the grid of 1 August 2019."""
    first = datetime.date(2021, 1, 1)
    return [(first + datetime.timedelta(days=i), 1 + i % 3, "") for i in range(count)]


def caption(date):
    return f" {date.day}-{MONTHS[date.month - 1]}-{date.year}"


def start(session, marks=None, files=None):
    """Starts the calendar on a mark file holding marks and waits until its window is active."""
    prepared = dict(files or {})
    if marks is not None:
        prepared["tolve.ini"] = mark_file(marks)
    app = session.start(files=prepared)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    activate(window)
    window.idle()
    return app, window


def activate(window):
    if window.screen._wm_probe is not None:
        window.activate()
    else:
        window.focus()


def click(window, point, button=1):
    window.click(*point, button=button)
    window.screen.wm_round_trip()


def open_note_dialog(session, app, window, date):
    click(window, cell_centre(cell_of(date)), button=3)
    dialog = session.screen.wait_for_window(caption(date), app=app)
    activate(dialog)
    dialog.idle()
    return dialog


def open_clear_all_box(session, app, window):
    click(window, ALL_DATES)
    listing = session.screen.wait_for_window(LIST_TITLE, app=app)
    activate(listing)
    listing.idle()
    click(listing, CLEAR_ALL)
    return session.screen.wait_for_window(CLEAR_ALL_TITLE, app=app)


def lock_released(app):
    """Nobody holds the mark file's lock: it is gone, or a lock on it is free to take. Nothing
    for the lock is beside the file."""
    if any(name.endswith(".lock") for name in os.listdir(app.folder)):
        return False
    for path in app.lock_files():
        fd = os.open(path, os.O_RDONLY)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            return False
        finally:
            os.close(fd)
    return True


def check_ended_cleanly(app, what, expected=None):
    """The calendar ended with status 0 after `what`, its lock is free and, when given, the
    mark file holds expected."""
    status = app.wait_exit()
    check(status == 0, f"after {what} tolve ended with status {status}\n{app.output()}")
    check(lock_released(app), f"after {what} the mark file's lock is still held")
    if expected is not None:
        text = read(app.path("tolve.ini"))
        check(text == expected, f"after {what} the mark file holds\n{text!r}\nexpected\n{expected!r}")


def wait_for_file(app, expected, what, timeout=harness.DEFAULT_TIMEOUT):
    def holds():
        try:
            return read(app.path("tolve.ini")) == expected
        except OSError:
            return False
    try:
        harness.wait_until(holds, timeout, what)
    except harness.Timeout:
        raise AssertionError(f"{what}: the mark file holds\n{read(app.path('tolve.ini'))!r}\n"
                             f"expected\n{expected!r}") from None


def end_x_server(session):
    """Ends the X server under the programs still running. The session's own connection dies
    with it, so its close is made a no-op; a scenario does this last."""
    session.xvfb.proc.terminate()
    session.xvfb.proc.wait(harness.DEFAULT_TIMEOUT)
    try:
        session.screen.d.close()
    except Exception:  # the connection is already gone
        pass
    session.screen.close = lambda: None
