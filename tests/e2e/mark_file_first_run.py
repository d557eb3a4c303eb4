#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first run of the calendar in a folder creates the mark file beside the program, not in the
working directory, holding the header line alone and still writable; a close from the title bar
writes it back the same and leaves it read-only; the next run reads it and shows no marks."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE  # noqa: E402
from mark_file_support import HEADER, read, read_only  # noqa: E402


def scenario(session):
    app = session.start()
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    path = app.path("tolve.ini")
    check(os.path.isfile(path), f"no mark file beside the program: {os.listdir(app.folder)}")
    check(read(path) == HEADER, f"the new mark file holds {read(path)!r}")
    check(not read_only(path), "a new mark file is read-only before the first close")
    check(not os.path.exists(os.path.join(app.home, "tolve.ini")), "a mark file in the working directory")

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    check(read(path) == HEADER, f"after the close the mark file holds {read(path)!r}")
    check(read_only(path), f"after the close the mark file is not read-only: {oct(os.stat(path).st_mode)}")
    check(sorted(os.listdir(app.folder)) == ["tolve", "tolve.ini"],
          f"the close left more beside the program: {sorted(os.listdir(app.folder))}")

    again = session.start(app.exe, copy=False, home=app.home)
    window = session.screen.wait_for_window(MAIN_TITLE, app=again)
    window.request_close()
    check(again.wait_exit() == 0, f"the second run ended badly\n{again.output()}")
    check(read(path) == HEADER and read_only(path), f"the second run left {read(path)!r}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
