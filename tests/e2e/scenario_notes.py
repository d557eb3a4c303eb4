#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Marking a day and writing its note with real X input, today being 1 August 2019.

Left clicks on a day other than today step its picture through kind 1, 2, 3 and back to none,
each step checked on a screenshot. A right click opens the note dialog titled with the day;
a note typed there (with letters outside ASCII) and stored with the dialog's left button is in
the mark file after a close from the title bar. A second run types into the dialog again but
leaves with Escape: the file keeps the note it had."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (GRID_START, MAIN_POINT, MAIN_TITLE, MONTHS, PANEL_POINT, PICTURES,  # noqa: E402
                            START_TIME, TODAY, band, cell_centre, cell_of, cell_origin)
from mark_file_support import HEADER, read  # noqa: E402

DAY = datetime.date(2019, 8, 5)  # a Monday, on the grid of today and not today
NOTE = "Zahnarzt M\u00fcller \u20ac40"

# The note dialog's left button, in its client area.
DIALOG_LEFT_BUTTON = (8 + 113 // 2, 60 + 25 // 2)


def caption(date):
    return f" {date.day}-{MONTHS[date.month - 1]}-{date.year}"


def seen_at(shot, date):
    left, top = cell_origin(cell_of(date))
    return (shot.pixel(left + MAIN_POINT[0], top + MAIN_POINT[1]),
            shot.pixel(left + PANEL_POINT[0], top + PANEL_POINT[1]))


def check_picture(window, date, kind, what):
    shot = window.idle()
    expected = PICTURES[kind] if kind else (band(date, TODAY), band(date, TODAY))
    seen = seen_at(shot, date)
    name = f"the kind {kind} picture" if kind else "no picture"
    check(seen == expected, f"after {what}, {date} shows {seen} at {MAIN_POINT} and {PANEL_POINT}; "
                            f"expected {name}: {expected}")
    neighbour = date + datetime.timedelta(days=1)
    check(seen_at(shot, neighbour) == (band(neighbour, TODAY),) * 2,
          f"after {what}, the next day {neighbour} shows a picture it was never given")


def mark_line(date, kind, note):
    return f"marked{kind}={date:%Y%m%d} {note}\r\n".encode()


def open_dialog(session, app, window, date):
    window.click(*cell_centre(cell_of(date)), button=3)
    dialog = session.screen.wait_for_window(caption(date), app=app)
    dialog.focus()  # as a window manager would activate the new window
    dialog.idle()
    return dialog


def close_and_read(app, window):
    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")
    return read(app.path("tolve.ini"))


def first_run(session):
    app = session.start(date=START_TIME)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    check_picture(window, DAY, 0, "start-up")

    for kind, what in ((1, "the first left click"), (2, "the second left click"),
                       (3, "the third left click"), (0, "the fourth left click")):
        window.click(*cell_centre(cell_of(DAY)))
        check_picture(window, DAY, kind, what)

    # The right click marks the unmarked day as kind 1 and opens its dialog to edit the note.
    dialog = open_dialog(session, app, window, DAY)
    check_picture(window, DAY, 1, "a right click on the unmarked day")
    dialog.type_text(NOTE)
    dialog.idle()
    dialog.click(*DIALOG_LEFT_BUTTON)
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")
    check_picture(window, DAY, 1, "storing the note")

    text = close_and_read(app, window)
    expected = HEADER + mark_line(DAY, 1, NOTE)
    check(text == expected, f"after storing the note the mark file holds\n{text!r}\nexpected\n{expected!r}")
    return text


def second_run(session, text):
    app = session.start(date=START_TIME, files={"tolve.ini": text})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    check_picture(window, DAY, 1, "the second start-up")

    dialog = open_dialog(session, app, window, DAY)
    dialog.type_text(" und noch etwas")
    dialog.idle()
    dialog.key("Escape")
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close on Escape")
    check_picture(window, DAY, 1, "Escape in the note dialog")

    after = close_and_read(app, window)
    check(after == text, f"after Escape the mark file holds\n{after!r}\nexpected it unchanged:\n{text!r}")


def scenario(session):
    check(caption(datetime.date(2019, 1, 5)) == " 5-Jan-2019", "caption of 5 January 2019")
    check(cell_of(DAY) == 21 and GRID_START.weekday() == 0, "5 August 2019 is cell 21 of a Monday grid")
    check(DAY != TODAY, "the day is not today")
    text = first_run(session)
    second_run(session, text)


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
