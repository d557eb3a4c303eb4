#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A hand-made mark file whose note on 15 August 2019 is 10 MB long, today being 1 August 2019. The
calendar stays responsive: a right click opens the day's note dialog, hovering the day shows a
tooltip that fits the screen, "All  Dates" opens the list, each answering as soon as it is asked.
The dialog's left button with the text left as it was stores nothing new, and SIGTERM ends the
calendar, which writes the file back with the whole note, byte for byte."""

import datetime
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from Xlib import X, Xatom, error as xerror  # noqa: E402
from calendar_model import LIST_TITLE, MAIN_TITLE, START_TIME, cell_centre, cell_of  # noqa: E402
from mark_file_support import HEADER, read  # noqa: E402

DAY = datetime.date(2019, 8, 15)
WORDS = "Dentist at half past ten, then the long walk home by the river."
NOTE = " ".join([WORDS] * (10 * 1000 * 1000 // (len(WORDS) + 1)))
TEXT = HEADER + f"marked2={DAY:%Y%m%d} {NOTE}\r\n".encode()
DIALOG_TITLE = " 15-Aug-2019"
DIALOG_LEFT_BUTTON = (8 + 113 // 2, 60 + 25 // 2)
ALL_DATES = (163 + 86 // 2, 608 + 21 // 2)


def tooltips(screen, pid):
    """The viewable tooltip windows of the program: (width, height) of each."""
    tooltip = screen.d.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
    window_type = screen.d.intern_atom("_NET_WM_WINDOW_TYPE")
    owner_atom = screen.d.intern_atom("_NET_WM_PID")
    found = []
    for child in screen.root.query_tree().children:
        try:
            attributes = child.get_attributes()
            if attributes.map_state != X.IsViewable or not attributes.override_redirect:
                continue
            owner = child.get_full_property(owner_atom, Xatom.CARDINAL)
            kind = child.get_full_property(window_type, Xatom.ATOM)
            if owner is not None and owner.value[0] == pid and kind is not None and tooltip in kind.value:
                geometry = child.get_geometry()
                found.append((geometry.width, geometry.height))
        except (xerror.BadWindow, xerror.BadDrawable):
            continue  # gone since the query: a window the program has just closed
    return found


def scenario(session):
    check(len(TEXT) > 10 * 1000 * 1000 - 100, f"the note is {len(NOTE)} bytes")
    screen = session.screen
    app = session.start(date=START_TIME, files={"tolve.ini": TEXT})
    window = screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.idle()

    window.click(*cell_centre(cell_of(DAY)), button=3)
    dialog = screen.wait_for_window(DIALOG_TITLE, app=app)
    dialog.focus()
    dialog.idle()
    dialog.click(*DIALOG_LEFT_BUTTON)
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")

    window.focus()
    x, y = window.to_screen(*cell_centre(cell_of(DAY)))
    screen.move(x, y)
    harness.wait_until(lambda: tooltips(screen, app.pid), harness.DEFAULT_TIMEOUT, "the day's tooltip")
    screen_width, screen_height = screen.d.screen().width_in_pixels, screen.d.screen().height_in_pixels
    for width, height in tooltips(screen, app.pid):
        check(width <= screen_width and height <= screen_height,
              f"the tooltip is {width} x {height}, larger than the screen")
    screen.move(5, 5)

    window.click(*ALL_DATES)
    screen.wait_for_window(LIST_TITLE, app=app).idle()
    window.idle()

    app.send_signal(signal.SIGTERM)
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after SIGTERM\n{app.output()}")
    written = read(app.path("tolve.ini"))
    check(written == TEXT, f"the file after SIGTERM is {len(written)} bytes, not the {len(TEXT)} it held; "
                           f"it begins {written[:120]!r} and ends {written[-60:]!r}")
    check(sorted(os.listdir(app.folder)) == ["tolve", "tolve.ini"],
          f"left beside the program: {sorted(os.listdir(app.folder))}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
