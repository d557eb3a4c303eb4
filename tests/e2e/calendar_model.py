# SPDX-License-Identifier: GPL-3.0-or-later
"""What the calendar's screen should show, worked out here from dates alone: where the day cells
lie, which days a grid holds, the colours of today, the month bands and the mark pictures, and the
window titles. The scenarios check their screenshots against it; all places are client pixels at
scale 1."""

import datetime

# The faked date the scenarios start the calendar on, and its grid worked out by hand.
TODAY = datetime.date(2019, 8, 1)
START_TIME = f"{TODAY.isoformat()} 09:00:00"
GRID_START = datetime.date(2019, 7, 15)

MAIN_TITLE = "  Tolve"
BOX_TITLE = "Tolve"
LIST_TITLE = "Marked Dates"
CLEAR_ALL_TITLE = "Clear all dates"

CLIENT = (572, 647)
CELLS = 91
CELL_SIZE = (73, 41)
# The columns are not evenly spaced.
COLUMN_LEFT = (32, 104, 176, 248, 320, 394, 466)

CYAN, GREEN, WHITE = (0, 255, 255), (0, 255, 0), (255, 255, 255)
GREY = (224, 224, 224)  # the main window's back
# Main colour and inner panel of each kind's picture.
PICTURES = {1: ((0, 0, 0), (161, 176, 121)),
            2: ((56, 166, 193), (255, 216, 217)),
            3: ((255, 157, 84), (255, 157, 84))}
PANEL = {kind: panel for kind, (_, panel) in PICTURES.items()}

# Where a cell shows its colours, clear of the day's number and of the focus ring: its back near
# two opposite corners; a picture's main colour beside its panel, and the panel.
BACK_POINTS = ((4, 4), (CELL_SIZE[0] - 5, CELL_SIZE[1] - 5))
MAIN_POINT, PANEL_POINT = (5, 20), (9, 20)

MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")


def month_number(date):
    return date.year * 12 + date.month - 1


def grid_start(anchor):
    """The Monday 14 to 48 days before the anchor: two weeks before the Monday of the week of
    day (anchor.day mod 7) of the anchor's month."""
    return anchor - datetime.timedelta(days=7 * (anchor.day // 7) + anchor.isoweekday() + 13)


def cell_date(k, start=GRID_START):
    return start + datetime.timedelta(days=k)


def cell_of(date, start=GRID_START):
    k = (date - start).days
    assert 0 <= k < CELLS, f"{date} is not on the grid from {start}"
    return k


def cell_origin(k):
    return COLUMN_LEFT[k % 7], 56 + 40 * (k // 7)


def cell_centre(k):
    left, top = cell_origin(k)
    return left + CELL_SIZE[0] // 2, top + CELL_SIZE[1] // 2


def band(date, green_month):
    """An unmarked day's back: the months an even number away from green_month are green."""
    return GREEN if (month_number(date) - month_number(green_month)) % 2 == 0 else WHITE


def grid_colours(start, green_month):
    """Cell index -> back colour of the unmarked cells of the grid from start; today is cyan."""
    return {k: CYAN if cell_date(k, start) == TODAY else band(cell_date(k, start), green_month)
            for k in range(CELLS)}


def panel_pixel(shot, date):
    """The pixel on the panel of the picture of date, on the grid of today."""
    left, top = cell_origin(cell_of(date))
    return shot.pixel(left + PANEL_POINT[0], top + PANEL_POINT[1])


def wrong_cells(shot, start, colours, marks=None):
    """Where a screenshot differs from the grid from start: the back of each unmarked cell
    against colours, the panel of each marked day's picture (marks: date -> kind)."""
    marks = marks or {}
    wrong = []
    for k in range(CELLS):
        date = cell_date(k, start)
        left, top = cell_origin(k)
        if date in marks:
            points = {PANEL_POINT: PANEL[marks[date]]}
        else:
            points = {point: colours[k] for point in BACK_POINTS}
        for (dx, dy), colour in points.items():
            seen = shot.pixel(left + dx, top + dy)
            if seen != colour:
                wrong.append(f"cell {k} ({date}) at +{dx},+{dy}: {seen}, expected {colour}")
    return wrong
