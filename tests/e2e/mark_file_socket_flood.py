#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another program of the user holds 1,100 idle connections to the calendar's second-copy socket,
the calendar having the usual limit of 1,024 descriptors. The calendar keeps few of them open, a
second copy started then still brings its window to the front (from under another window) and ends
with status 0 without a box, and the first copy's close writes the mark made meanwhile."""

import os
import resource
import socket
import stat
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from Xlib import X  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE, cell_centre  # noqa: E402
from mark_file_support import HEADER, read  # noqa: E402

IDLE_CALLERS = 1100
DESCRIPTOR_LIMIT = 1024  # a desktop session's usual soft limit
COVER_COLOUR = (255, 0, 0)
MARKED_CELL = 30  # 14 August 2019 on the grid of 1 August 2019


def the_socket(app):
    runtime = os.path.join(app.home, "runtime")
    found = [os.path.join(runtime, name) for name in os.listdir(runtime)
             if name.startswith("tolve-") and stat.S_ISSOCK(os.lstat(os.path.join(runtime, name)).st_mode)]
    check(len(found) == 1, f"one socket of the calendar in its runtime folder, found {found}")
    return found[0]


def open_descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def stacking(screen):
    return [w.id for w in screen.root.query_tree().children]


def scenario(session):
    screen = session.screen
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    check(hard == resource.RLIM_INFINITY or hard >= IDLE_CALLERS + 100,
          f"the hard descriptor limit {hard} leaves no room for {IDLE_CALLERS} callers")
    # The calendar starts with the usual limit; this script then takes room for its callers.
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(soft, DESCRIPTOR_LIMIT), hard))
    try:
        first = session.start()
    finally:
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    room = IDLE_CALLERS + 100
    if soft != resource.RLIM_INFINITY and soft < room:
        resource.setrlimit(resource.RLIMIT_NOFILE, (room if hard == resource.RLIM_INFINITY else min(room, hard), hard))

    window = screen.wait_for_window(MAIN_TITLE, app=first)
    window.focus()
    window.idle()
    before = open_descriptors(first.pid)
    address = the_socket(first)

    callers = []
    try:
        for _ in range(IDLE_CALLERS):
            caller = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            callers.append(caller)
            caller.connect(address)
        window.idle()
        held = open_descriptors(first.pid) - before
        check(held <= 16, f"the calendar holds {held} more descriptors with {IDLE_CALLERS} idle callers")

        # A mark made while the callers wait, for the close to write.
        window.click(*cell_centre(MARKED_CELL))
        window.idle()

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
        check(not screen.find_windows(BOX_TITLE), "the second copy showed a box instead of the window")
        harness.wait_until(lambda: stacking(screen).index(window.xwin.id) > stacking(screen).index(cover.id),
                           harness.DEFAULT_TIMEOUT, "the first copy's window above the covering one")
        cover.destroy()
        screen.d.sync()
    finally:
        for caller in callers:
            caller.close()

    window.request_close()
    status = first.wait_exit()
    check(status == 0, f"the first copy ended with status {status}\n{first.output()}")
    path = first.path("tolve.ini")
    written = HEADER + b"marked1=20190814 \r\n"
    check(read(path) == written, f"the close wrote\n{read(path)!r}\nexpected\n{written!r}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
