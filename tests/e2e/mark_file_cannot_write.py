#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""When the mark file cannot be written at the close (here the program's folder has been removed
and a plain file put in its place), the calendar does not crash: it saves the marks in the
user's own data folder, tells the user so in a box titled "Tolve", and ends with status 0 once
the box is closed."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE  # noqa: E402
from mark_file_support import per_user_file, read, read_only  # noqa: E402

PREPARED = b" \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=20190801 \r\n"


def scenario(session):
    app = session.start(files={"tolve.ini": PREPARED})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.idle()
    shutil.rmtree(app.folder)
    with open(app.folder, "w") as f:
        f.write("no longer a folder")
    try:
        window.request_close()
        box = session.screen.wait_for_window(BOX_TITLE, app=app)
        saved = per_user_file(app)
        check(os.path.isfile(saved), f"the marks were not saved in {saved}")
        check(read(saved) == PREPARED, f"{saved} holds {read(saved)!r}")
        check(read_only(saved), f"{saved} is not read-only")
        box.focus()
        box.key("Return")
        status = app.wait_exit()
        check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    finally:
        os.remove(app.folder)


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
