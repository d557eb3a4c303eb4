#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The marked-dates window with real X input, today being 1 August 2019 and the mark file
holding marks from November 2018 to June 2020 in no date order.

"All  Dates" shows the window 600 pixels right of and 200 below the main window, its rows in
date order (told apart on the screen by the length of each row's text in the fixed-pitch list).
Choosing each row moves the pointer to that day's cell plus (20, 30), read back from the X
server, and the grid to the day's month, checked from a screenshot against colours worked out
here from the dates; the day's cell has the focus and the main window the input focus.
"Clear All" answered Yes empties list and grid, and the close writes the header line alone."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (CELLS, CLEAR_ALL_TITLE, LIST_TITLE, MAIN_TITLE, MONTHS, START_TIME,  # noqa: E402
                            TODAY, cell_of, cell_origin, grid_colours, grid_start, wrong_cells)
from mark_file_support import HEADER, read, read_only  # noqa: E402

MARKS = [  # (date, kind, note) in slot order, which is not date order
    (datetime.date(2019, 12, 24), 2, "Christmas Eve"),
    (datetime.date(2019, 3, 10), 1, "x"),
    (datetime.date(2020, 6, 15), 3, "Midsummer party"),
    (datetime.date(2019, 8, 5), 1, ""),
    (datetime.date(2018, 11, 30), 2, "Old"),
]
TEXT = (" \r\n" + "".join(f"marked{kind}={date:%Y%m%d} {note}\r\n" for date, kind, note in MARKS)).encode()

ALL_DATES = (163 + 87 // 2, 608 + 21 // 2)  # the main window's "All  Dates"
CLEAR_ALL = (240 + 89 // 2, 267 + 25 // 2)  # in the marked-dates window
LIST_AREA = (4, 5, 352, 248)  # inside the list's frame: x, y, width, height
FOCUS_POINT = (3, 21)  # on the focus ring's left side: black there, white strip or back without it


def row_text(date, note):
    return f"  {date.day}-{MONTHS[date.month - 1]}-{date.year}"[-11:] + "    " + note


def is_text_blue(p):
    return p[2] > p[0] + 60 and p[2] > p[1] + 60


def text_rows(shot):
    """(top, bottom, left, right) of each band of blue text in the list, top to bottom."""
    x0, y0, w, h = LIST_AREA
    bands, current = [], None
    for y in range(y0, y0 + h):
        xs = [x for x in range(x0, x0 + w) if is_text_blue(shot.pixel(x, y))]
        if xs:
            if current and y - current[1] <= 3:  # descenders join their row
                current = [current[0], y, min(current[2], xs[0]), max(current[3], xs[-1])]
            else:
                if current:
                    bands.append(tuple(current))
                current = [y, y, xs[0], xs[-1]]
    if current:
        bands.append(tuple(current))
    return bands


def check_rows(shot, expected):
    """In the fixed-pitch list the right end of each row's ink lies on one line against the
    number of characters it has; rows of distinct lengths thus show their order."""
    bands = text_rows(shot)
    check(len(bands) == len(expected), f"the list shows {len(bands)} rows of text, "
                                       f"expected {len(expected)}: {bands}")
    lengths = [len(text.rstrip()) for text in expected]
    rights = [band[3] for band in bands]
    n = len(lengths)
    mean_l, mean_r = sum(lengths) / n, sum(rights) / n
    advance = (sum((l - mean_l) * (r - mean_r) for l, r in zip(lengths, rights))
               / sum((l - mean_l) ** 2 for l in lengths))
    misfit = [(text, r, mean_r + advance * (l - mean_l)) for text, l, r in zip(expected, lengths, rights)
              if abs(r - (mean_r + advance * (l - mean_l))) > advance / 3]
    check(5 <= advance <= 12 and not misfit,
          f"the rows' text ends {rights} do not fit the texts {expected} in this order "
          f"(advance {advance:.2f}; off: {misfit})")
    # The date column is right-aligned: a one-digit day starts one character further right.
    two_digit = [band[2] for band, text in zip(bands, expected) if text[1] != " "]
    for band, text in zip(bands, expected):
        if text[1] == " ":
            check(abs(band[2] - min(two_digit) - advance) <= 2,
                  f"the row {text!r} starts at {band[2]}, not one character right of {min(two_digit)}")
    return bands


def check_grid(window, anchor, marks, what):
    shot = window.idle()
    start = grid_start(anchor)
    # Without a month step since the start, the anchor's month and the months an even number
    # away from it are green.
    wrong = wrong_cells(shot, start, grid_colours(start, anchor), marks)
    check(not wrong, f"after {what}, expecting the grid around {anchor} from {start}, "
                     f"cells with the wrong colour:\n  " + "\n  ".join(wrong[:20]))
    return shot


def focused_cells(shot):
    found = []
    for k in range(CELLS):
        left, top = cell_origin(k)
        if shot.pixel(left + FOCUS_POINT[0], top + FOCUS_POINT[1]) == (0, 0, 0):
            found.append(k)
    return found


def scenario(session):
    check(row_text(datetime.date(2019, 8, 5), "Dentist") == " 5-Aug-2019    Dentist", "row of 5 August 2019")
    check(row_text(datetime.date(2019, 8, 25), "") == "25-Aug-2019    ", "row of 25 August 2019")
    check(grid_start(datetime.date(2019, 12, 24)) == datetime.date(2019, 11, 18), "grid of 24 December 2019")

    app = session.start(date=START_TIME, files={"tolve.ini": TEXT})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    marks = {date: kind for date, kind, _ in MARKS}
    check_grid(window, TODAY, marks, "start-up")
    check(not session.screen.find_windows(LIST_TITLE), "the marked-dates window shows before it is asked for")

    window.click(*ALL_DATES)
    listing = session.screen.wait_for_window(LIST_TITLE, app=app)
    shot = listing.idle()
    main_x, main_y, _, _ = window.geometry()
    list_x, list_y, _, _ = listing.geometry()
    check((list_x - main_x, list_y - main_y) == (600, 200),
          f"the marked-dates window stands at ({list_x}, {list_y}), the main window at ({main_x}, {main_y}): "
          f"expected 600 right and 200 below it")
    in_order = sorted(MARKS)
    bands = check_rows(shot, [row_text(date, note) for date, _, note in in_order])

    # Each row in turn, the December one first; the list is armed again by its window's focus,
    # as a window manager gives it on the click.
    order = sorted(range(len(in_order)), key=lambda j: in_order[j][0] != datetime.date(2019, 12, 24))
    for j in order:
        date = in_order[j][0]
        listing.focus()
        top, bottom, _, _ = bands[j]
        listing.click(60, (top + bottom) // 2)
        shot = check_grid(window, date, marks, f"choosing the row of {date}")
        k = cell_of(date, grid_start(date))
        left, cell_top = cell_origin(k)
        expected = (left + 20, cell_top + 30)
        # The jump moves the pointer before the program answers the pings of check_grid.
        seen = window.pointer()
        check(seen == expected, f"after choosing {date} (cell {k}) the pointer stands at {seen} "
                                f"in the main window, expected {expected}")
        check(focused_cells(shot) == [k], f"after choosing {date} the focus ring is on the cells "
                                          f"{focused_cells(shot)}, expected only {k}")
        check(session.screen.d.get_input_focus().focus == window.xwin,
              f"after choosing {date} the main window lacks the input focus")

    listing.focus()
    listing.click(*CLEAR_ALL)
    box = session.screen.wait_for_window(CLEAR_ALL_TITLE, app=app)
    box.focus()
    box.key("Return")  # Yes is the default answer
    harness.wait_until(lambda: not box.viewable(), harness.DEFAULT_TIMEOUT, "the confirmation to close")
    last = in_order[order[-1]][0]
    check_grid(window, last, {}, '"Clear All" answered Yes')
    shot = listing.idle()
    check(not text_rows(shot), f'after "Clear All" the list still shows rows {text_rows(shot)}')

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")
    path = app.path("tolve.ini")
    check(read(path) == HEADER, f'after "Clear All" and the close the file holds\n{read(path)!r}')
    check(read_only(path), "after the close the mark file is not read-only")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
