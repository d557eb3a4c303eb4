#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another machine's version of the mark file, renamed over it by a synced folder while the
calendar runs, shows on the grid within a second; with nothing of its own to add, the close
leaves that file as it came."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from calendar_model import MAIN_TITLE, PANEL, panel_pixel  # noqa: E402
from mark_file_support import read  # noqa: E402

OURS = b" \r\nmarked2=20190815 Dentist 10:30\r\n"
THEIRS = OURS + b"marked3=20190821 from the other machine\r\n"
DAY = datetime.date(2019, 8, 21)


def scenario(session):
    app = session.start(files={"tolve.ini": OURS})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    shot = window.idle()
    check(panel_pixel(shot, DAY) not in PANEL.values(), f"{DAY} shows a picture before the sync")

    path = app.path("tolve.ini")
    with open(path + ".synced", "wb") as f:
        f.write(THEIRS)
    os.replace(path + ".synced", path)
    wait_until(lambda: panel_pixel(window.screenshot(), DAY) == PANEL[3], 1.0,
               f"the grid to show the other machine's mark of {DAY}")

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    check(read(path) == THEIRS, f"after the close the file holds\n{read(path)!r}\nexpected\n{THEIRS!r}")
    kept = [name for name in os.listdir(os.path.dirname(path)) if name.startswith("tolve-")]
    check(not kept, f"copies kept beside the file: {kept}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
