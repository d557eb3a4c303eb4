#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of the session saves the marks as the close box does: after SIGTERM, SIGHUP or SIGINT
the calendar exits with status 0 and the mark file holds the marks it read, in the form the
calendar writes, and the day marked with the mouse just before; it is read-only again. The
hand-made file, whose lines are written differently, is kept aside as it was, as the box shown at
the start says."""

import datetime
import glob
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE, PANEL, cell_centre, cell_of, panel_pixel  # noqa: E402
from mark_file_support import read, read_only  # noqa: E402

# Written by hand: capitals, spaces around, a tab before the note, a line the reader skips.
PREPARED = b"   MARKED3=20190820 Gym   \r\nmarked2=20190815\tDentist\nmarked4=20190101 skipped\r\n"
CLICKED = datetime.date(2019, 8, 5)
SAVED = b" \r\nmarked3=20190820 Gym\r\nmarked2=20190815 Dentist\r\nmarked1=20190805 \r\n"


def run_until(session, signum):
    app = session.start(files={"tolve.ini": PREPARED})
    box = session.screen.wait_for_window(BOX_TITLE, app=app)
    kept = glob.glob(os.path.join(app.folder, "tolve-original-*.ini"))
    check(len(kept) == 1, f"the hand-made file was not kept aside: {os.listdir(app.folder)}")
    check(read(kept[0]) == PREPARED, f"the copy kept aside holds {read(kept[0])!r}")
    box.focus()
    box.key("Return")
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.click(*cell_centre(cell_of(CLICKED)))
    harness.wait_until(lambda: panel_pixel(window.screenshot(), CLICKED) == PANEL[1],
                       harness.DEFAULT_TIMEOUT, f"the kind 1 picture on {CLICKED}")
    app.send_signal(signum)
    status = app.wait_exit()
    name = signal.Signals(signum).name
    check(status == 0, f"after {name} tolve ended with status {status}\n{app.output()}")
    path = app.path("tolve.ini")
    check(read(path) == SAVED, f"after {name} the mark file holds\n{read(path)!r}\nexpected\n{SAVED!r}")
    check(read_only(path), f"after {name} the mark file is not read-only")


def scenario(session):
    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        run_until(session, signum)


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
