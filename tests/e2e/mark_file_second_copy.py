#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second copy of the calendar started from the same folder leaves the mark file to the first:
it brings the first copy's window to the front (from under another window) and ends with status
0 without opening a window of its own or touching the file. When the first copy cannot answer, the
second tells the user in a box titled "Tolve" instead and, once it is closed, ends the same way.
The first copy's close then writes the file as usual. The lock is in the user's runtime folder, and
nothing for it is beside the program."""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from Xlib import X  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE  # noqa: E402
from mark_file_support import read, read_only  # noqa: E402

PREPARED = b" \r\nmarked2=20190815 Dentist 10:30\r\n"
COVER_COLOUR = (255, 0, 0)


def stacking(screen):
    """The root's children from the bottom to the top."""
    return [w.id for w in screen.root.query_tree().children]


def file_state(path):
    info = os.stat(path)
    return read(path), info.st_mtime_ns, info.st_ino


def scenario(session):
    screen = session.screen
    first = session.start(files={"tolve.ini": PREPARED})
    window = screen.wait_for_window(MAIN_TITLE, app=first)
    window.idle()
    path = first.path("tolve.ini")
    before = file_state(path)
    # The lock is in the runtime folder: a synced folder must carry nothing of it.
    check(sorted(os.listdir(first.folder)) == ["tolve", "tolve.ini"],
          f"beside the program while it runs: {sorted(os.listdir(first.folder))}")
    check(len(first.lock_files()) == 1, f"the locks in the runtime folder: {first.lock_files()}")

    # Another window over the calendar.
    x, y, width, height = window.geometry()
    cover = screen.root.create_window(x, y, width, height, 0, screen.d.screen().root_depth,
                                      X.InputOutput, X.CopyFromParent, background_pixel=0xFF0000)
    cover.map()
    screen.d.sync()
    harness.wait_until(lambda: screen.pixel(x + 10, y + 10) == COVER_COLOUR, harness.DEFAULT_TIMEOUT,
                       "the covering window on screen")

    second = session.start(first.exe, copy=False, home=first.home)
    status = second.wait_exit()
    check(status == 0, f"the second copy ended with status {status}\n{second.output()}")
    check(len(screen.find_windows(MAIN_TITLE)) == 1, "the second copy opened a window of its own")
    check(file_state(path) == before, "the second copy touched the mark file")
    harness.wait_until(lambda: stacking(screen).index(window.xwin.id) > stacking(screen).index(cover.id),
                       harness.DEFAULT_TIMEOUT, "the first copy's window above the covering one")
    window.idle()
    check(screen.pixel(x + 10, y + 10) != COVER_COLOUR, "the calendar is still hidden")

    # A first copy that does not answer: the second says so in a box.
    first.send_signal(signal.SIGSTOP)
    try:
        third = session.start(first.exe, copy=False, home=first.home)
        box = screen.wait_for_window(BOX_TITLE, app=third)
        check(third.running(), "the second copy ended before its box was closed")
        box.focus()
        box.key("Return")
        status = third.wait_exit()
        check(status == 0, f"the second copy ended with status {status} after its box\n{third.output()}")
        check(file_state(path) == before, "the second copy touched the mark file")
    finally:
        first.send_signal(signal.SIGCONT)

    cover.destroy()
    screen.d.sync()
    window.request_close()
    status = first.wait_exit()
    check(status == 0, f"the first copy ended with status {status}\n{first.output()}")
    check(read(path) == PREPARED and read_only(path), f"the first copy's close left {read(path)!r}")
    check(sorted(os.listdir(first.folder)) == ["tolve", "tolve.ini"],
          f"left beside the program: {sorted(os.listdir(first.folder))}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
