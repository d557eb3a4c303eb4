#!/usr/bin/python3
"""With today 1 August 2019 the calendar opens on the thirteen weeks from Monday 15 July 2019: its
window in place and of its size, today cyan, the four months in alternate white and green bands;
a close from the title bar ends it with exit status 0."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402

TODAY = datetime.date(2019, 8, 1)
GRID_START = datetime.date(2019, 7, 15)  # two weeks before the Monday of the week of 1 August
CELLS = 91
CELL_SIZE = (73, 41)
COLUMN_LEFT = (32, 104, 176, 248, 320, 394, 466)

CYAN, GREEN, WHITE = (0, 255, 255), (0, 255, 0), (255, 255, 255)


def cell_origin(k):
    return COLUMN_LEFT[k % 7], 56 + 40 * (k // 7)


def cell_date(k):
    return GRID_START + datetime.timedelta(days=k)


def expected_colours():
    """Cell index -> back colour: months alternate white, green from the first one; today cyan."""
    months = []
    for k in range(CELLS):
        month = (cell_date(k).year, cell_date(k).month)
        if month not in months:
            months.append(month)
    check(len(months) == 4, f"the grid should touch four months, not {months}")
    band = {month: (WHITE, GREEN)[i % 2] for i, month in enumerate(months)}
    return {k: CYAN if cell_date(k) == TODAY else band[(cell_date(k).year, cell_date(k).month)]
            for k in range(CELLS)}


def scenario(session):
    check(GRID_START.weekday() == 0 and cell_date(90) == datetime.date(2019, 10, 13)
          and cell_date(17) == TODAY, "the expected grid itself is wrong")

    app = session.start(date=f"{TODAY.isoformat()} 09:00:00")
    window = session.screen.wait_for_window("  Tolve", app=app)
    x, y, width, height = window.geometry()
    check((width, height) == (572, 647), f"client area {width} x {height}, expected 572 x 647")
    check((x, y) == (603, 85), f"window at ({x}, {y}), expected (603, 85)")

    window.focus()
    shot = window.idle()
    colours = expected_colours()
    wrong = []
    for k in range(CELLS):
        left, top = cell_origin(k)
        # Near two opposite corners: away from the day number and any focus frame.
        for dx, dy in ((4, 4), (CELL_SIZE[0] - 5, CELL_SIZE[1] - 5)):
            seen = shot.pixel(left + dx, top + dy)
            if seen != colours[k]:
                wrong.append(f"cell {k} ({cell_date(k)}) at +{dx},+{dy}: {seen}, "
                             f"expected {colours[k]}")
    check(not wrong, "cells with the wrong colour:\n  " + "\n  ".join(wrong))

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
