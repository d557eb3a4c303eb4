#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A calendar that has run out of file descriptors (its limit lowered, while it runs, to the
lowest number it has free) cannot save a new mark, neither beside the program nor in the user's
own folder, and says so in a box. The box answers and is drawn whole, its OK button as in a box
shown with descriptors to spare (its text's font files are opened with the few descriptors the
calendar keeps for it); and SIGTERM, SIGHUP or SIGINT with the box open still end the calendar
at once with status 0 and the mark in the mark file, written with those same descriptors,
while the limit stays where it is. A window opened out of descriptors, the note dialog, is drawn
and answers as well, for drawing a window takes no descriptor."""

import datetime
import os
import resource
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import BOX_TITLE, PANEL, cell_centre, cell_of, panel_pixel  # noqa: E402
from close_support import (DIALOG_LEFT_BUTTON, caption, check_ended_cleanly, click, far_marks,  # noqa: E402
                           mark_file, start)

# Clear of the box, which covers the middle of the grid.
DAY, OTHER_DAY = datetime.date(2019, 7, 16), datetime.date(2019, 7, 17)
BUTTON = (100, 40)  # the bottom right-hand corner of a box, where its OK button is
BUTTONS_TOP = DIALOG_LEFT_BUTTON[1] - 25 // 2 - 2  # of the note dialog


def lowest_free_descriptor(pid):
    used = {int(name) for name in os.listdir(f"/proc/{pid}/fd")}
    return next(n for n in range(len(used) + 1) if n not in used)


def run_out_of_descriptors(app):
    """No descriptor is free from now on: the limit is the lowest number not in use."""
    _, hard = resource.prlimit(app.pid, resource.RLIMIT_NOFILE)
    resource.prlimit(app.pid, resource.RLIMIT_NOFILE, (lowest_free_descriptor(app.pid), hard))


def button_of(box, app):
    shot = box.idle(timeout=3)
    check(shot.width > BUTTON[0] and shot.height > BUTTON[1],
          f"the box is only {shot.width} x {shot.height}\n{app.output()}")
    return shot.crop(shot.width - BUTTON[0], shot.height - BUTTON[1], *BUTTON)


def open_dialog(session, app, window):
    """The note dialog of DAY and its buttons' row, below the text whose caret blinks."""
    click(window, cell_centre(cell_of(DAY)), button=3)
    dialog = session.screen.wait_for_window(caption(DAY), app=app)
    shot = dialog.idle(timeout=3)
    return dialog, shot.crop(0, BUTTONS_TOP, shot.width, shot.height - BUTTONS_TOP)


def references(session):
    """The note dialog of DAY and the OK button of a box, drawn with descriptors to spare: the
    box says that a 101st mark is refused."""
    app, window = start(session, far_marks(99) + [(DAY, 1, "")])
    dialog, dialog_shot = open_dialog(session, app, window)
    dialog.key("Escape")
    harness.wait_until(lambda: not session.screen.find_windows(caption(DAY)), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close on Escape")
    click(window, cell_centre(cell_of(OTHER_DAY)))
    button = button_of(session.screen.wait_for_window(BOX_TITLE, app=app), app)
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "SIGTERM with the limit box open")
    return dialog_shot, button


def save_failure_box(session, signum, reference):
    marks = far_marks(2)
    app, window = start(session, marks)
    run_out_of_descriptors(app)
    click(window, cell_centre(cell_of(DAY)))
    box = session.screen.wait_for_window(BOX_TITLE, app=app)
    button = button_of(box, app)
    if button.rgb != reference.rgb:
        button.save_png(os.path.join(session.artifacts, "mark_file_no_descriptors.button.png"))
        reference.save_png(os.path.join(session.artifacts, "mark_file_no_descriptors.reference.png"))
        raise AssertionError("the box that the save failed is not drawn as a box with descriptors "
                             f"to spare: see the button and the reference in {session.artifacts}")
    check(panel_pixel(window.idle(timeout=3), DAY) == PANEL[1], f"{DAY} does not show its new mark")
    app.send_signal(signum)
    app.wait_exit(timeout=3)
    check_ended_cleanly(app, f"{signal.Signals(signum).name} with the box open and no descriptor free",
                        mark_file(marks + [(DAY, 1, "")]))


def note_dialog(session, reference):
    # On a marked day, so that opening it changes nothing and no save fails meanwhile.
    marks = far_marks(2) + [(DAY, 1, "")]
    app, window = start(session, marks)
    run_out_of_descriptors(app)
    _, shot = open_dialog(session, app, window)
    check(shot.rgb == reference.rgb, "the note dialog opened out of descriptors is not drawn as with them")
    app.send_signal(signal.SIGTERM)
    app.wait_exit(timeout=3)
    check_ended_cleanly(app, "SIGTERM with the note dialog open and no descriptor free", mark_file(marks))


def scenario(session):
    dialog, button = references(session)
    note_dialog(session, dialog)
    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        save_failure_box(session, signum, button)


SKIP = 77  # CTest's SKIP_RETURN_CODE for this scenario


def sanitized(program):
    """Built with the sanitizers, whose runtime needs descriptors of its own: the check of a
    virtual call probes the memory through a pipe, so with none free it reports objects that
    are whole as broken. Out of descriptors such a build tests the runtime, not the calendar."""
    with open(program, "rb") as f:
        return b"libasan.so" in f.read()


if __name__ == "__main__":
    if len(sys.argv) > 1 and os.path.isfile(sys.argv[1]) and sanitized(sys.argv[1]):
        print("skipped: a sanitized build cannot run out of descriptors without its runtime failing first")
        sys.exit(SKIP)
    sys.exit(harness.run(scenario))
