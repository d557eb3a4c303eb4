#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another machine's versions of the mark file arrive by rename, the way a synced folder writes,
while the calendar runs under a window manager and the user marks days of their own:
- a version with a day of its own and the day the user just marked, marked otherwise: the grid
  shows both sides' days, the user's mark of the shared day stays, the other one is kept aside
  in a tolve-changed file and a box says so, and the file then holds both sides' marks;
- the file removed: it is written again from the grid's marks;
- the file emptied to its header (another machine's "Clear  All", or a failed sync): the grid
  follows, and the days it took away are kept aside, told in a box;
- after the close nothing of either side is in no file."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from calendar_model import BOX_TITLE, PANEL, cell_centre, cell_of, panel_pixel  # noqa: E402
from close_support import activate, check_ended_cleanly, click, mark_file, mark_line, start, wait_for_file  # noqa: E402
from mark_file_support import HEADER, read  # noqa: E402

DENTIST = (datetime.date(2019, 8, 15), 2, "Dentist 10:30")
MINE = datetime.date(2019, 8, 7)  # marked here, and otherwise by the other machine
THEIRS = datetime.date(2019, 8, 21)  # marked by the other machine alone


def arrive(app, text):
    """Another machine's version, renamed over the file as sync tools do."""
    path = app.path("tolve.ini")
    with open(path + ".synced", "wb") as f:
        f.write(text)
    os.replace(path + ".synced", path)


def kept_copies(app):
    return sorted(name for name in os.listdir(app.folder) if name.startswith("tolve-changed-"))


def close_box(session, app):
    box = session.screen.wait_for_window(BOX_TITLE, app=app)
    activate(box)
    box.key("Return")
    wait_until(lambda: not session.screen.find_windows(BOX_TITLE), harness.DEFAULT_TIMEOUT, "the box to close")


def both_changed(session, app, window):
    their_mark_of_mine = mark_line(MINE, 3, "theirs")
    # The user's click and the other version arrive before the write that follows the click.
    click(window, cell_centre(cell_of(MINE)))
    arrive(app, mark_file([DENTIST]) + their_mark_of_mine + mark_line(THEIRS, 1, "from the other machine"))
    close_box(session, app)
    kept = kept_copies(app)
    check(len(kept) == 1, f"copies kept beside the file: {kept}")
    aside = read(os.path.join(app.folder, kept[0]))
    check(aside == HEADER + their_mark_of_mine, f"{kept[0]} holds {aside!r}")
    wait_until(lambda: panel_pixel(window.screenshot(), THEIRS) == PANEL[1], 1.0,
               f"the grid to show the other machine's mark of {THEIRS}")
    check(panel_pixel(window.screenshot(), MINE) == PANEL[1], f"the user's own mark of {MINE} is not shown")
    merged = mark_file([DENTIST, (MINE, 1, ""), (THEIRS, 1, "from the other machine")])
    wait_for_file(app, merged, "after both sides marked days")
    return merged


def removed(app, merged):
    os.remove(app.path("tolve.ini"))
    wait_for_file(app, merged, "after the file was removed", timeout=3.0)


def emptied(session, app, window, merged):
    before = set(kept_copies(app))
    arrive(app, HEADER)
    close_box(session, app)
    new = sorted(set(kept_copies(app)) - before)
    check(len(new) == 1, f"copies kept for the emptied file: {new}")
    aside = read(os.path.join(app.folder, new[0]))
    check(sorted(aside.splitlines()) == sorted(merged.splitlines()),
          f"{new[0]} holds {aside!r}\nexpected the lines of\n{merged!r}")
    shot = window.screenshot()
    shown = [day for day in (DENTIST[0], MINE, THEIRS) if panel_pixel(shot, day) in PANEL.values()]
    check(not shown, f"the grid still shows marks of {shown} after the other machine's Clear All")


def scenario(session):
    app, window = start(session, [DENTIST])
    merged = both_changed(session, app, window)
    removed(app, merged)
    emptied(session, app, window, merged)
    window.request_close()
    check_ended_cleanly(app, "the close", HEADER)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
