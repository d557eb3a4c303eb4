#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The note dialog under a window manager, with real X input: openbox, or the one named by
--window-manager (xfwm4, fluxbox).

With nothing on the clipboard or the X selection (a fresh X server), Ctrl+V and a middle click
in the note box change nothing and the calendar lives on: the note typed after them and the
marks made before are in the mark file after a close from the title bar. The dialog's title bar
has no close, minimise or maximise button (its _MOTIF_WM_HINTS ask for a title without buttons
and allow neither closing, minimising nor maximising), it sits centred by its frame on the screen, and after the window
manager minimised it, or shaded it (rolled it up into its title bar, as xfwm4's title-bar button
and pagers do), a right click on a day brings it back, normal and active; so it does when it was
put away with Escape while shaded. A window manager may draw a close button all the same
(fluxbox does): closing the dialog from its title bar is Escape, putting it away with nothing
stored."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from Xlib import X  # noqa: E402
from calendar_model import cell_centre, cell_of  # noqa: E402
from close_support import (DIALOG_LEFT_BUTTON, DIALOG_TEXT, activate, caption,  # noqa: E402
                           check_ended_cleanly, click, far_marks, mark_file, open_note_dialog, start)

MARKED = datetime.date(2019, 8, 5)
NOTED = datetime.date(2019, 8, 9)
LATER = datetime.date(2019, 8, 12)

# _MOTIF_WM_HINTS: its flags say which of the words count.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MOVE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 4, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_TITLE, MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 8, 16, 32, 64
ICONIC, NORMAL = 3, 1
SHADED, HIDDEN = "_NET_WM_STATE_SHADED", "_NET_WM_STATE_HIDDEN"
NET_WM_STATE_ADD = 1
FROM_PAGER = 2
# The window managers that minimise a window without a minimise function on WM_CHANGE_STATE.
MINIMISING = ("openbox", "fluxbox")
# The window managers that give a shaded window the focus.
FOCUS_SHADED = ("openbox", "fluxbox")
DRAGGED_TO = (300, 200)
# Fluxbox first tells a new window a frame with a resize handle, 3 pixels taller than the one it
# draws for the dialog, and may draw it where that frame would be centred.
CENTRING_SLACK = {"fluxbox": 2}
# The window managers under which a move of the dialog just opened holds: under fluxbox the
# dialog, never quite centred by that frame, puts itself back in the centre on its first moves.
KEEPS_DRAG = ("openbox", "xfwm4")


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
    slack = CENTRING_SLACK.get(session.wm.name, 1)
    # The window manager moves the frame when it gets to it.
    try:
        harness.wait_until(lambda: max(map(abs, off_centre()[0])) <= slack, harness.DEFAULT_TIMEOUT / 2,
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


def check_shown_normal_and_active(session, dialog, date, what):
    """The dialog is on screen for date, neither minimised nor shaded, and holds the focus."""
    def state():
        return dialog.viewable(), dialog.wm_state(), dialog.net_wm_state() & {SHADED, HIDDEN}
    try:
        harness.wait_until(lambda: state() == (True, NORMAL, set()), harness.DEFAULT_TIMEOUT,
                           f"the note dialog to show normal {what}")
    except harness.Timeout:
        viewable, wm_state, net_state = state()
        raise AssertionError(f"{what} the note dialog is {'' if viewable else 'not '}viewable, its "
                             f"WM_STATE {wm_state}, its _NET_WM_STATE holds {sorted(net_state)}; "
                             f"expected viewable, normal (1) and neither shaded nor hidden") from None
    harness.wait_until(lambda: dialog.title == caption(date), harness.DEFAULT_TIMEOUT,
                       f"the note dialog to be titled {caption(date)!r}")
    harness.wait_until(lambda: session.screen.d.get_input_focus().focus == dialog.xwin,
                       harness.DEFAULT_TIMEOUT, f"the note dialog {what} to be active")


def shade(session, dialog):
    """What a pager's or a title bar's shade does: _NET_WM_STATE add SHADED, to the root."""
    s = session.screen
    s.to_window_manager(dialog.xwin, s.NET_WM_STATE,
                        [NET_WM_STATE_ADD, s.d.intern_atom(SHADED), 0, FROM_PAGER])
    s.wm_round_trip()
    harness.wait_until(lambda: SHADED in dialog.net_wm_state(), harness.DEFAULT_TIMEOUT,
                       "the window manager to shade the note dialog")


def shown_again_after_minimise(session):
    app, window = start(session, [])
    dialog = open_note_dialog(session, app, window, NOTED)
    dialog.minimise()
    harness.wait_until(lambda: dialog.wm_state() == ICONIC, harness.DEFAULT_TIMEOUT,
                       "the window manager to minimise the note dialog")
    click(window, cell_centre(cell_of(LATER)), button=3)
    check_shown_normal_and_active(session, dialog, LATER, "after a minimise and a right click")
    window.request_close()
    check_ended_cleanly(app, "the close", mark_file([(NOTED, 1, ""), (LATER, 1, "")]))


def shown_again_after_shade(session):
    app, window = start(session, [])
    dialog = open_note_dialog(session, app, window, NOTED)
    shade(session, dialog)
    click(window, cell_centre(cell_of(LATER)), button=3)
    check_shown_normal_and_active(session, dialog, LATER, "after a shade and a right click")
    if session.wm.name not in FOCUS_SHADED:
        window.request_close()
        check_ended_cleanly(app, "the close", mark_file([(NOTED, 1, ""), (LATER, 1, "")]))
        return
    # Put away while shaded, it comes back whole as well.
    shade(session, dialog)
    activate(dialog)
    dialog.key("Escape")
    dialog.idle()
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the shaded note dialog to close on Escape")
    click(window, cell_centre(cell_of(NOTED)), button=3)
    check_shown_normal_and_active(session, dialog, NOTED,
                                  "after a shade, Escape and a right click")
    window.request_close()
    check_ended_cleanly(app, "the close", mark_file([(NOTED, 1, ""), (LATER, 1, "")]))


def title_bar_close_button(dialog):
    """The screen point of the rightmost button in the dialog's title bar, or None: the small
    square windows of the frame above the client area."""
    top = dialog.geometry()[1]
    buttons = []

    def walk(xwin):
        for child in xwin.query_tree().children:
            if child.id == dialog.xwin.id or child.get_attributes().map_state != X.IsViewable:
                continue
            g = child.get_geometry()
            origin = dialog.screen.root.translate_coords(child, 0, 0)
            if g.width == g.height and 6 <= g.width <= 32 and origin.y + g.height <= top:
                buttons.append((origin.x + g.width // 2, origin.y + g.height // 2))
            walk(child)
    frame = dialog.frame()
    if frame.id != dialog.xwin.id:
        walk(frame)
    return max(buttons) if buttons else None


def drag(dialog):
    """Moves the dialog's frame as a pager does (a window manager may count the frame's border
    in or out); returns where the frame then stands."""
    dialog.move_frame(*DRAGGED_TO)
    near = lambda place: max(abs(place[0] - DRAGGED_TO[0]), abs(place[1] - DRAGGED_TO[1])) <= 1
    try:
        harness.wait_until(lambda: near(dialog.frame_geometry()), harness.DEFAULT_TIMEOUT / 2,
                           f"the note dialog's frame to move to {DRAGGED_TO}")
    except harness.Timeout:
        raise AssertionError(f"the note dialog's frame stands at {dialog.frame_geometry()[:2]} after "
                             f"a move to {DRAGGED_TO}") from None
    return dialog.frame_geometry()[:2]


def closed_from_title_bar(session):
    app, window = start(session, [])
    dialog = open_note_dialog(session, app, window, NOTED)
    # Where the user put it, which it keeps when shown again.
    dragged = drag(dialog) if session.wm.name in KEEPS_DRAG else dialog.frame_geometry()[:2]
    activate(dialog)
    dialog.type_text("Gym")
    dialog.idle()
    button = title_bar_close_button(dialog)
    if button is not None:
        session.screen.click(*button)
        session.screen.wm_round_trip()
    else:  # no button of its own: what one would send
        dialog.close_through_window_manager()
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close from its title bar")
    window.idle()
    check(app.running(), f"tolve ended on a close of the note dialog\n{app.output()}")
    click(window, cell_centre(cell_of(NOTED)), button=3)
    dialog = session.screen.wait_for_window(caption(NOTED), app=app)
    check_shown_normal_and_active(session, dialog, NOTED, "after a close from the title bar")
    try:
        harness.wait_until(lambda: dialog.frame_geometry()[:2] == dragged, harness.DEFAULT_TIMEOUT / 2,
                           "the note dialog closed from its title bar to show again where it was dragged")
    except harness.Timeout:
        raise AssertionError(f"the note dialog closed from its title bar shows again with its frame at "
                             f"{dialog.frame_geometry()[:2]}; it was dragged to {dragged}") from None
    shown = dialog.idle()
    # Nothing typed before the close was stored: the box is empty again, the light blue of the
    # edit mode's box where the typing stood.
    x, y = DIALOG_TEXT
    check(shown.pixel(x, y) == (192, 192, 255),
          f"after a close from the title bar the note box shows {shown.pixel(x, y)} where the typed "
          f"note stood; expected the empty box's light blue")
    window.request_close()
    check_ended_cleanly(app, "a close of the note dialog from its title bar", mark_file([(NOTED, 1, "")]))


def scenario(session):
    paste_from_nothing(session)
    if session.wm.name in MINIMISING:
        shown_again_after_minimise(session)
    shown_again_after_shade(session)
    closed_from_title_bar(session)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
