#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The note dialog under a window manager, with real X input.

With nothing on the clipboard or the X selection (a fresh X server), Ctrl+V and a middle click
in the note box change nothing and the calendar lives on: the note typed after them and the
marks made before are in the mark file after a close from the title bar. The dialog's title bar
has no close, minimise or maximise button (its _MOTIF_WM_HINTS ask for a title without buttons
and allow neither closing, minimising nor maximising), it sits centred by its frame on the screen, and after the window
manager minimised it, a right click on a day brings it back, normal and active."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import cell_centre, cell_of  # noqa: E402
from close_support import (DIALOG_LEFT_BUTTON, DIALOG_TEXT, caption, check_ended_cleanly, click,  # noqa: E402
                           far_marks, mark_file, open_note_dialog, start)

MARKED = datetime.date(2019, 8, 5)
NOTED = datetime.date(2019, 8, 9)
LATER = datetime.date(2019, 8, 12)

# _MOTIF_WM_HINTS: its flags say which of the words count.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MOVE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 4, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_TITLE, MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 8, 16, 32, 64
ICONIC, NORMAL = 3, 1


def check_title_bar(dialog):
    hints = dialog.motif_hints()
    check(hints is not None, "the note dialog has no _MOTIF_WM_HINTS")
    flags, functions, decorations = hints[:3]
    buttons = MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE
    check(flags & MWM_HINTS_FUNCTIONS and functions & MWM_FUNC_MOVE and not functions & buttons,
          f"the note dialog's hints allow the functions {functions:#x} (flags {flags:#x}); "
          f"expected moving and none of closing, minimising, maximising")
    shown = MWM_DECOR_ALL | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE
    check(flags & MWM_HINTS_DECORATIONS and decorations & MWM_DECOR_TITLE and not decorations & shown,
          f"the note dialog's hints ask for the decorations {decorations:#x} (flags {flags:#x}); "
          f"expected a title bar without its menu, minimise and maximise buttons")


def check_centred(session, dialog):
    def off_centre():
        x, y, width, height = dialog.frame_geometry()
        centre = (x + width // 2, y + height // 2)
        screen_centre = (session.screen.size[0] // 2, session.screen.size[1] // 2)
        return (centre[0] - screen_centre[0], centre[1] - screen_centre[1]), (x, y, width, height)
    # The window manager moves the frame when it gets to it.
    try:
        harness.wait_until(lambda: max(map(abs, off_centre()[0])) <= 1, harness.DEFAULT_TIMEOUT / 2,
                           "the note dialog to be centred")
    except harness.Timeout:
        off, (x, y, width, height) = off_centre()
        raise AssertionError(f"the note dialog's frame {width} x {height} at ({x}, {y}) is centred "
                             f"{off} off the screen's centre") from None


def paste_from_nothing(session):
    marks = far_marks(2) + [(MARKED, 1, "")]
    app, window = start(session, marks[:2])
    click(window, cell_centre(cell_of(MARKED)))
    dialog = open_note_dialog(session, app, window, NOTED)
    check_title_bar(dialog)
    check_centred(session, dialog)
    dialog.key("ctrl+v")
    dialog.idle()
    click(dialog, DIALOG_TEXT, button=2)
    dialog.idle()
    check(app.running(), f"tolve ended on a paste from an empty clipboard\n{app.output()}")
    dialog.type_text("Gym")
    dialog.idle()
    click(dialog, DIALOG_LEFT_BUTTON)
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")
    window.request_close()
    check_ended_cleanly(app, "a paste and a middle click from nothing, then a close",
                        mark_file(marks + [(NOTED, 1, "Gym")]))


def shown_again_after_minimise(session):
    app, window = start(session, [])
    dialog = open_note_dialog(session, app, window, NOTED)
    dialog.minimise()
    harness.wait_until(lambda: dialog.wm_state() == ICONIC, harness.DEFAULT_TIMEOUT,
                       "the window manager to minimise the note dialog")
    click(window, cell_centre(cell_of(LATER)), button=3)
    harness.wait_until(lambda: dialog.viewable() and dialog.wm_state() == NORMAL, harness.DEFAULT_TIMEOUT,
                       "the minimised note dialog to show again on a right click")
    harness.wait_until(lambda: dialog.title == caption(LATER), harness.DEFAULT_TIMEOUT,
                       f"the note dialog to be titled {caption(LATER)!r}")
    harness.wait_until(lambda: session.screen.d.get_input_focus().focus == dialog.xwin,
                       harness.DEFAULT_TIMEOUT, "the note dialog shown again to be active")
    window.request_close()
    check_ended_cleanly(app, "the close", mark_file([(NOTED, 1, ""), (LATER, 1, "")]))


def scenario(session):
    paste_from_nothing(session)
    shown_again_after_minimise(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
