#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Today near the ends of the date range, 15 December 9999 and 15 January 100: the calendar starts on
a grid that lies wholly inside 1 January 100 .. 31 December 9999 and still shows today in cyan, the
anchor month green. The first and the last cell of that grid can be marked, the close writes them
as days of the range, and the next start on the same day shows them again."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (CELLS, CYAN, MAIN_TITLE, band, cell_centre, cell_date, grid_start,  # noqa: E402
                            wrong_cells)
from mark_file_support import HEADER, read  # noqa: E402

FIRST_DAY, LAST_DAY = datetime.date(100, 1, 1), datetime.date(9999, 12, 31)
# (today, the anchor start-up chooses): the nearest day whose grid fits the range and shows today,
# worked out by hand; the scenario checks that it does both.
CASES = [
    (datetime.date(9999, 12, 15), datetime.date(9999, 10, 27)),
    (datetime.date(100, 1, 15), datetime.date(100, 2, 7)),
]


def key(date):
    return f"{date.year:04d}{date.month:02d}{date.day:02d}".encode()


def expected_colours(start, today, anchor):
    return {k: CYAN if cell_date(k, start) == today else band(cell_date(k, start), anchor)
            for k in range(CELLS)}


def check_grid(window, start, today, anchor, marks, what):
    shot = window.idle()
    wrong = wrong_cells(shot, start, expected_colours(start, today, anchor), marks)
    check(not wrong, f"{what}: expecting the grid from {start} around {anchor}, today {today}:\n  "
                     + "\n  ".join(wrong[:20]))


def run_case(session, today, anchor):
    start = grid_start(anchor)
    end = start + datetime.timedelta(days=CELLS - 1)
    check(FIRST_DAY <= start and end <= LAST_DAY and start <= today <= end,
          f"the grid from {start} to {end} is inside the range and holds {today}")
    first, last = cell_date(0, start), cell_date(CELLS - 1, start)
    date = f"{today.year:04d}-{today.month:02d}-{today.day:02d} 09:00:00"

    app = session.start(date=date)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    check_grid(window, start, today, anchor, {}, f"start-up on {today}")
    for k in (0, CELLS - 1):
        window.click(*cell_centre(k))
    check_grid(window, start, today, anchor, {first: 1, last: 1}, f"the first and last cells marked on {today}")
    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    path = app.path("tolve.ini")
    written = HEADER + b"marked1=" + key(first) + b" \r\nmarked1=" + key(last) + b" \r\n"
    check(read(path) == written, f"on {today} the close wrote\n{read(path)!r}\nexpected\n{written!r}")

    again = session.start(app.exe, copy=False, home=app.home, date=date)
    window = session.screen.wait_for_window(MAIN_TITLE, app=again)
    window.focus()
    check_grid(window, start, today, anchor, {first: 1, last: 1}, f"the next start on {today}")
    window.request_close()
    status = again.wait_exit()
    check(status == 0, f"tolve ended with status {status} after the second start\n{again.output()}")
    check(read(path) == written, f"the second close on {today} wrote\n{read(path)!r}")


def scenario(session):
    for today, anchor in CASES:
        run_case(session, today, anchor)


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
