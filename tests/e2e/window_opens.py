#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""With today 1 August 2019 the calendar opens on the thirteen weeks from Monday 15 July 2019: its
window in place and of its size, today cyan, the four months in alternate white and green bands;
a close from the title bar ends it with exit status 0."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (CELLS, CLIENT, GREEN, GRID_START, MAIN_TITLE, START_TIME, TODAY,  # noqa: E402
                            WHITE, band, cell_date, grid_colours, wrong_cells)


def scenario(session):
    check(GRID_START.weekday() == 0 and cell_date(90) == datetime.date(2019, 10, 13)
          and cell_date(17) == TODAY, "the expected grid itself is wrong")
    months = sorted({(cell_date(k).year, cell_date(k).month) for k in range(CELLS)})
    check(len(months) == 4, f"the grid should touch four months, not {months}")
    # At start-up the months alternate white, green from the first one.
    check([band(datetime.date(year, month, 1), TODAY) for year, month in months] == [WHITE, GREEN] * 2,
          "the expected bands themselves are wrong")

    app = session.start(date=START_TIME)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    x, y, width, height = window.geometry()
    check((width, height) == CLIENT, f"client area {width} x {height}, expected {CLIENT[0]} x {CLIENT[1]}")
    check((x, y) == (603, 85), f"window at ({x}, {y}), expected (603, 85)")

    window.focus()
    shot = window.idle()
    wrong = wrong_cells(shot, GRID_START, grid_colours(GRID_START, TODAY))
    check(not wrong, "cells with the wrong colour:\n  " + "\n  ".join(wrong))

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
