#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A conflict copy that a synced folder puts beside the mark file while the calendar runs is
merged into the grid, the merged marks written to the file, and the copy removed."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE, PANEL, panel_pixel  # noqa: E402
from mark_file_support import read  # noqa: E402

OURS = b" \r\nmarked2=20190815 Dentist 10:30\r\n"
COPY = "tolve.sync-conflict-20190821-093612-ABCDEF7.ini"
THEIRS = b" \r\nmarked3=20190821 from the other machine\r\nmarked2=20190815 Dentist 10:30\r\n"
MERGED = OURS + b"marked3=20190821 from the other machine\r\n"
DAY = datetime.date(2019, 8, 21)


def scenario(session):
    app = session.start(files={"tolve.ini": OURS})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    shot = window.idle()
    check(panel_pixel(shot, DAY) not in PANEL.values(), f"{DAY} shows a picture before the sync")

    path = app.path("tolve.ini")
    copy = os.path.join(os.path.dirname(path), COPY)
    with open(copy + ".part", "wb") as f:
        f.write(THEIRS)
    os.replace(copy + ".part", copy)
    # What came in is told in a box that names the copy.
    box = session.screen.wait_for_window(BOX_TITLE, app=app)
    wait_until(lambda: not os.path.exists(copy), 2.0, "the conflict copy to be removed")
    check(read(path) == MERGED, f"the file holds\n{read(path)!r}\nexpected\n{MERGED!r}")
    box.focus()
    box.key("Return")
    wait_until(lambda: panel_pixel(window.screenshot(), DAY) == PANEL[3], 2.0,
               f"the grid to show the conflict copy's mark of {DAY}")

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    check(read(path) == MERGED, f"after the close the file holds\n{read(path)!r}\nexpected\n{MERGED!r}")
    kept = [name for name in os.listdir(os.path.dirname(path)) if name.startswith("tolve-")]
    check(not kept, f"copies kept beside the file: {kept}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
