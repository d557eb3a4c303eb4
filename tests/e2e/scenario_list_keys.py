#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The marked-dates list from the keyboard alone, under a window manager (openbox), today being
1 August 2019.

Ctrl+D in the main window opens the list, which takes the input focus. In a list of one row,
Down chooses it; in a list of three rows, Down, Down, Down and Up walk the rows: each choice moves
the grid to the day's month (checked from a screenshot) and the pointer onto the day's cell plus
(20, 30), while the input focus stays in the list, so the next key chooses the next row. Escape
then puts the list away; back in the main window, the focus is on the day chosen last, and the
close writes the marks unchanged."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import LIST_TITLE, MAIN_TITLE, START_TIME, TODAY, cell_of, cell_origin, grid_start  # noqa: E402
from mark_file_support import read  # noqa: E402
from scenario_marked_dates import check_grid, focused_cells  # noqa: E402


def mark_text(marks):
    return (" \r\n" + "".join(f"marked{kind}={date:%Y%m%d} {note}\r\n" for date, kind, note in marks)).encode()


def has_input_focus(session, window):
    return session.screen.d.get_input_focus().focus == window.xwin


def open_list_by_key(session, app, window):
    window.activate()
    window.key("ctrl+d")
    session.screen.wm_round_trip()
    listing = session.screen.wait_for_window(LIST_TITLE, app=app)
    harness.wait_until(lambda: has_input_focus(session, listing), harness.DEFAULT_TIMEOUT,
                       "the input focus on the list opened by Ctrl+D")
    listing.ping()
    return listing


def check_chosen(session, window, listing, date, marks, what):
    shot = check_grid(window, date, marks, what)
    k = cell_of(date, grid_start(date))
    left, top = cell_origin(k)
    seen = window.pointer()
    check(seen == (left + 20, top + 30), f"after {what} the pointer stands at {seen} in the main window, "
                                         f"expected {(left + 20, top + 30)} on the cell of {date}")
    check(not focused_cells(shot), f"after {what} the inactive main window shows a focus ring on "
                                   f"{focused_cells(shot)}")
    session.screen.wm_round_trip()
    check(has_input_focus(session, listing), f"after {what} the list lost the input focus")


def close_and_check(app, window, text, what):
    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request ({what})\n{app.output()}")
    check(read(app.path("tolve.ini")) == text, f"the keys changed the marks ({what}):\n"
                                               f"{read(app.path('tolve.ini'))!r}")


def one_row(session):
    marks = [(datetime.date(2019, 12, 24), 2, "Christmas Eve")]
    text = mark_text(marks)
    app = session.start(date=START_TIME, files={"tolve.ini": text})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    shown = {date: kind for date, kind, _ in marks}
    check_grid(window, TODAY, shown, "start-up")

    listing = open_list_by_key(session, app, window)
    listing.key("Down")
    check_chosen(session, window, listing, marks[0][0], shown, "Down in a list of one row")

    listing.key("Escape")
    harness.wait_until(lambda: not listing.viewable(), harness.DEFAULT_TIMEOUT, "Escape to put the list away")
    check(app.running(), "tolve ended on Escape in the list")
    close_and_check(app, window, text, "one row")


def three_rows(session):
    marks = [  # slot order, not date order
        (datetime.date(2020, 3, 14), 2, "Trip"),
        (datetime.date(2018, 11, 30), 1, "Old"),
        (datetime.date(2019, 12, 24), 3, ""),
    ]
    text = mark_text(marks)
    app = session.start(date=START_TIME, files={"tolve.ini": text})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    shown = {date: kind for date, kind, _ in marks}
    check_grid(window, TODAY, shown, "start-up")

    listing = open_list_by_key(session, app, window)
    in_order = sorted(date for date, _, _ in marks)
    for key, row in (("Down", 0), ("Down", 1), ("Down", 2), ("Up", 1)):
        listing.key(key)
        check_chosen(session, window, listing, in_order[row], shown, f"{key} to row {row} ({in_order[row]})")

    listing.key("Escape")
    harness.wait_until(lambda: not listing.viewable(), harness.DEFAULT_TIMEOUT, "Escape to put the list away")
    # Back in the main window, the keyboard is on the day chosen last.
    window.activate()
    last = in_order[1]
    k = cell_of(last, grid_start(last))
    shot = check_grid(window, last, shown, "the return to the main window")
    check(focused_cells(shot) == [k], f"back in the main window the focus ring is on the cells "
                                      f"{focused_cells(shot)}, expected only {k} ({last})")
    close_and_check(app, window, text, "three rows")


def scenario(session):
    one_row(session)
    three_rows(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
