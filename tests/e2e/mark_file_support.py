"""What the mark file scenarios share: the grid of 1 August 2019, the mark pictures' panel
colours, and looks at the mark file on disk."""

import datetime
import os
import stat

TODAY = datetime.date(2019, 8, 1)
GRID_START = datetime.date(2019, 7, 15)
COLUMN_LEFT = (32, 104, 176, 248, 320, 394, 466)
MAIN_TITLE = "  Tolve"
BOX_TITLE = "Tolve"
HEADER = b" \r\n"

# The inner panel of each kind's picture; (9, 20) in a marked cell lies on it, clear of the day's
# number and of the focus frame.
PANEL = {1: (161, 176, 121), 2: (255, 216, 217), 3: (255, 157, 84)}
PANEL_POINT = (9, 20)
CYAN, GREEN, WHITE = (0, 255, 255), (0, 255, 0), (255, 255, 255)


def cell_of(date):
    k = (date - GRID_START).days
    assert 0 <= k < 91, f"{date} is not on the grid of {TODAY}"
    return k


def cell_origin(k):
    return COLUMN_LEFT[k % 7], 56 + 40 * (k // 7)


def panel_pixel(shot, date):
    left, top = cell_origin(cell_of(date))
    return shot.pixel(left + PANEL_POINT[0], top + PANEL_POINT[1])


def read_only(path):
    """No write bit for anyone (root writes such a file anyway, so the bits are what counts)."""
    return os.stat(path).st_mode & (stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH) == 0


def per_user_file(app):
    return os.path.join(app.home, ".local", "share", "tolve", "tolve.ini")


def read(path):
    with open(path, "rb") as f:
        return f.read()
