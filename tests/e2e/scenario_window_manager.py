#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window under a window manager (openbox): its frame sits where the calendar puts it,
a move through the manager carries the grid along, a minimised calendar comes back with its marks
on an activation, and a close through the manager writes them and ends with status 0."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE, PANEL, START_TIME, cell_centre, cell_of, panel_pixel  # noqa: E402
from mark_file_support import HEADER, read  # noqa: E402

DAY = datetime.date(2019, 8, 14)


def scenario(session):
    app = session.start(date=START_TIME)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.activate()
    window.idle()
    frame = window.frame_geometry()
    check(frame[:2] == (603, 85), f"the frame's top-left is at {frame[:2]}, not (603, 85)")
    check(window.wm_state() == 1, f"WM_STATE is {window.wm_state()}, not normal (1)")

    window.click(*cell_centre(cell_of(DAY)))
    window.click(*cell_centre(cell_of(DAY)))
    shot = window.idle()
    check(panel_pixel(shot, DAY) == PANEL[2], f"{DAY} does not show the kind 2 picture")

    window.move_frame(40, 30)
    shot = window.idle()
    check(window.frame_geometry()[:2] == (40, 30),
          f"after the move the frame is at {window.frame_geometry()[:2]}")
    check(panel_pixel(shot, DAY) == PANEL[2], f"after the move {DAY} lost its picture")

    window.minimise()
    harness.wait_until(lambda: window.wm_state() == 3, harness.DEFAULT_TIMEOUT,
                       "the minimised calendar's WM_STATE to become iconic (3)")
    check(not window.viewable(), "the minimised calendar is still viewable")
    check("_NET_WM_STATE_HIDDEN" in window.net_wm_state(),
          f"a minimised calendar's _NET_WM_STATE is {sorted(window.net_wm_state())}")
    window.activate()
    shot = window.idle()
    check(window.wm_state() == 1, f"after the activation WM_STATE is {window.wm_state()}")
    check(panel_pixel(shot, DAY) == PANEL[2], f"after the minimise {DAY} lost its picture")

    window.close_through_window_manager()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    text = read(app.path("tolve.ini"))
    check(text == HEADER + b"marked2=20190814 \r\n", f"after the close the file holds {text!r}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
