#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the windows open under a window manager (openbox) on the screen named by TOLVE_E2E_SCREEN,
"WIDTHxHEIGHT" or "WIDTHxHEIGHT@SCALE": each window's frame keeps its own place (the main window at
(603, 85), the list window 600 right of and 200 below it, times the scale) wherever it fits the
screen, and is moved just far enough to fit where it does not. The controls at the far edges then
work with real clicks: the main window's year step and the list window's "Clear All"."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (CLEAR_ALL_TITLE, CYAN, LIST_TITLE, MAIN_TITLE, START_TIME, TODAY,  # noqa: E402
                            cell_of, cell_origin)


def screen_from_environment():
    text = os.environ.get("TOLVE_E2E_SCREEN", "1920x1080")
    size, _, scale = text.partition("@")
    width, height = (int(n) for n in size.split("x"))
    return (width, height), int(scale or 1)


SCREEN, SCALE = screen_from_environment()

MAIN_PLACE = (603, 85)
LIST_OFFSET = (600, 200)
ALL_DATES = (163 + 87 // 2, 608 + 21 // 2)
YEAR_DOWN = (512 + 25 // 2, 608 + 21 // 2)
CLEAR_ALL = (240 + 89 // 2, 267 + 25 // 2)


def fitted(wanted, size):
    """Per axis: the wanted place, or the nearest one where the frame ends on the screen."""
    return tuple(max(min(w, room - length), 0) for w, room, length in zip(wanted, SCREEN, size))


def check_place(window, name, wanted):
    x, y, width, height = window.frame_geometry()
    check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
          f"the {name}'s frame {(x, y, width, height)} is not wholly on the {SCREEN} screen")
    expected = fitted(wanted, (width, height))
    # Qt places in logical pixels: at a scale above 1 the frame's border of one device pixel on
    # either side may round up to a logical pixel each.
    off = max(abs(x - expected[0]), abs(y - expected[1]))
    check(off <= 2 * (SCALE - 1), f"the {name}'s frame is at {(x, y)}, expected {expected} (wanted {wanted})")
    return x, y


def scaled(point):
    return tuple(SCALE * v for v in point)


def scenario(session):
    env = {"QT_SCALE_FACTOR": str(SCALE)} if SCALE != 1 else {}
    app = session.start(date=START_TIME, env=env)
    main = session.screen.wait_for_window(MAIN_TITLE, app=app)
    main.activate()
    main.idle()
    main_place = check_place(main, "main window", scaled(MAIN_PLACE))
    if SCREEN == (1920, 1080):
        check(main_place == MAIN_PLACE, f"the main window left its own place for {main_place}")

    main.click(*scaled(ALL_DATES))
    listing = session.screen.wait_for_window(LIST_TITLE, app=app)
    listing.idle()
    wanted = tuple(m + SCALE * o for m, o in zip(main_place, LIST_OFFSET))
    list_place = check_place(listing, "list window", wanted)
    if SCREEN == (1920, 1080):
        check(list_place == wanted, f"the list window left its own place {wanted} for {list_place}")

    # "Clear All" at the list window's bottom right answers a real click with its question.
    listing.activate()
    listing.click(*scaled(CLEAR_ALL))
    question = session.screen.wait_for_window(CLEAR_ALL_TITLE, app=app)
    question.key("Escape")
    harness.wait_until(lambda: not session.screen.find_windows(CLEAR_ALL_TITLE), harness.DEFAULT_TIMEOUT,
                       "the question to close")

    # The year step at the main window's bottom right moves the grid, and today with it, away.
    main.activate()
    left, top = cell_origin(cell_of(TODAY))
    today_point = scaled((left + 4, top + 4))
    check(main.idle().pixel(*today_point) == CYAN, "today is not cyan before the year step")
    main.click(*scaled(YEAR_DOWN))
    harness.wait_until(lambda: main.idle().pixel(*today_point) != CYAN, harness.DEFAULT_TIMEOUT,
                       "the year step to move today off the grid")

    main.close_through_window_manager()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario, screen_size=SCREEN, window_manager=True))
