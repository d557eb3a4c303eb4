#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moving through time with real X input, today being 1 August 2019: wheel turns toward the user
(button 5) over a day cell move the grid a month later per notch, turns away (button 4) a month
earlier; the month and year arrow buttons and "Current  Month" make their steps. Every grid is
checked from a screenshot against the cells' colours worked out here from the dates alone."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (MAIN_TITLE, START_TIME, TODAY, cell_centre, grid_colours, grid_start,  # noqa: E402
                            month_number, wrong_cells)

# Centres of the buttons under the grid, in client pixels.
MONTH_UP, MONTH_DOWN = (367, 617), (397, 617)
YEAR_UP, YEAR_DOWN = (494, 617), (524, 617)
CURRENT_MONTH = (90, 617)
WHEEL_CELL = 40  # the pointer rests over a cell in the middle of the grid


def add_months(date, months):
    """Keeps the day of month where the target month has it, else takes its last day."""
    n = month_number(date) + months
    year, month = divmod(n, 12)
    month += 1
    next_first = datetime.date(year + (month == 12), month % 12 + 1, 1)
    last = (next_first - datetime.timedelta(days=1)).day
    return datetime.date(year, month, min(date.day, last))


def check_grid(window, anchor, what):
    shot = window.idle()
    start = grid_start(anchor)
    # Every month keeps its band through the steps: the months an even number away from the
    # month of today are green.
    wrong = wrong_cells(shot, start, grid_colours(start, TODAY))
    check(not wrong, f"after {what}, expecting the grid around {anchor} from {start}, "
                     f"cells with the wrong colour:\n  " + "\n  ".join(wrong[:20]))


def scenario(session):
    # The model itself, against grids worked out by hand.
    check(grid_start(TODAY) == datetime.date(2019, 7, 15), "grid of 1 August 2019")
    check(grid_start(datetime.date(2019, 9, 15)) == datetime.date(2019, 8, 12), "grid of 15 September")
    check(grid_start(datetime.date(2019, 9, 16)) == datetime.date(2019, 8, 19), "grid of 16 September")
    check(grid_start(datetime.date(2019, 7, 7)) == datetime.date(2019, 6, 10), "grid of 7 July")
    check(add_months(datetime.date(2020, 1, 31), 1) == datetime.date(2020, 2, 29), "31 January + 1 month")

    app = session.start(date=START_TIME)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    anchor = TODAY
    check_grid(window, anchor, "start-up")

    wheel_x, wheel_y = cell_centre(WHEEL_CELL)
    # One notch at a time, each checked, then a quick run of notches checked at its end.
    for notches, what in ((-1, "a notch toward the user"), (-1, "another notch toward the user"),
                          (1, "a notch away from the user"), (-3, "three quick notches toward the user"),
                          (4, "four quick notches away from the user")):
        window.wheel(wheel_x, wheel_y, notches)
        anchor = add_months(anchor, -notches)
        check_grid(window, anchor, what)

    for button, months, what in ((MONTH_UP, 1, "the month-up arrow"), (MONTH_UP, 1, "the month-up arrow again"),
                                 (MONTH_DOWN, -1, "the month-down arrow"), (YEAR_UP, 12, "the year-up arrow"),
                                 (YEAR_DOWN, -12, "the year-down arrow"),
                                 (YEAR_DOWN, -12, "the year-down arrow again")):
        window.click(*button)
        anchor = add_months(anchor, months)
        check_grid(window, anchor, what)

    window.click(*CURRENT_MONTH)
    anchor = TODAY
    check_grid(window, anchor, '"Current  Month"')

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
