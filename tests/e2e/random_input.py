#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random real input: a seeded list of X input actions against the built calendar under Xvfb and
openbox, checked after each one.

The actions: presses of all three buttons on the day cells, the main window's buttons, the note
dialog, the marked-dates window and message boxes (clicks, double clicks, presses released
elsewhere); keys (Ctrl+V, Ctrl+X, Ctrl+Z, Escape, Return, Tab, Menu, arrows and more); typing;
wheel turns; activating, minimising, moving and closing windows through the window manager; now
and then SIGTERM, SIGINT, SIGHUP or SIGKILL, and a restart on the same mark file.

After every action: the program is alive, or ended with status 0 after a close or a signal, and
left no lock; the mark file reads back whole, and no copy of it was set aside. Before a close or
a signal (when the action says so) and after every start, the marks the grid of today's month
shows are read from the screen and compared with the file: after a close or a signal the file
holds what was shown, after a start the grid shows what the file holds, and after a SIGKILL the
file holds what was shown a moment before (changes reach the disk within about a second).

A failure prints the seed and a shorter list of actions that still shows it, found by replaying
shorter lists, as the offscreen monkey does.

  TOLVE_XMONKEY_SEED=<n>             this seed (else a fixed one)
  TOLVE_XMONKEY_ACTIONS=<n>          actions in the run
  TOLVE_XMONKEY_SHRINK_SECONDS=<n>   time allowed for shrinking a failure's action list
  TOLVE_XMONKEY_TRACE=1              each action as it runs
"""

import datetime
import os
import random
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Timeout  # noqa: E402
from Xlib import X, Xatom, error as xerror  # noqa: E402
from calendar_model import (BOX_TITLE, CELL_SIZE, CELLS, CLEAR_ALL_TITLE, GRID_START, LIST_TITLE,  # noqa: E402
                            MAIN_TITLE, PANEL, PANEL_POINT, START_TIME, TODAY, BACK_POINTS,
                            cell_date, cell_of, cell_origin, grid_colours)
from mark_file_support import HEADER  # noqa: E402

DEFAULT_SEED = 20190801
DEFAULT_ACTIONS = 1000
DEFAULT_SHRINK_SECONDS = 150
# Changes reach the disk within about a second; the tolerance covers a loaded machine.
SAVE_DELAY = 1.0
SAVE_TOLERANCE = 1.0
# How long a program that was asked to end may take, and how long one input may take.
EXIT_TIMEOUT = 10.0
INPUT_TIMEOUT = 10.0

TODAY_CELL = cell_of(TODAY)
MARK_FILE = "tolve.ini"
SET_ASIDE = re.compile(r"tolve-(changed|not-read|saved)-.*\.ini$")
DIALOG_TITLE = re.compile(r"^ \d{1,2}-[A-Z][a-z]{2}-\d{1,4}$")
MARK_LINE = re.compile(rb"marked([123])=(\d{8})([ \\])(.*)")


def twips(left, top, width, height):
    """A control's rectangle in pixels, rounded as the calendar rounds its twips."""
    px = lambda t: (t + 7) // 15  # noqa: E731
    return px(left), px(top), px(width), px(height)


# Places of the controls, in client pixels.
MAIN_BUTTONS = {
    "Current Month": twips(500, 9120, 1700, 315),
    "All Dates": twips(2450, 9120, 1300, 315),
    "month later": twips(5320, 9120, 375, 315),
    "month earlier": twips(5770, 9120, 375, 315),
    "year later": twips(7230, 9120, 375, 315),
    "year earlier": twips(7680, 9120, 375, 315),
}
DIALOG_SPOTS = {
    "note box": twips(120, 120, 4215, 675),
    "left button": twips(120, 900, 1695, 375),
    "right button": twips(2650, 900, 1695, 375),
    "anywhere": twips(0, 0, 4485, 1380),
}
LIST_SPOTS = {
    "rows": twips(34, 40, 5340, 3765),
    "OK": twips(500, 4000, 1335, 375),
    "Clear All": twips(3600, 4000, 1335, 375),
    "anywhere": twips(0, 0, 5415, 4485),
}

KEYS = ("ctrl+v", "ctrl+x", "ctrl+z", "ctrl+c", "ctrl+a", "ctrl+shift+z", "shift+Insert",
        "Escape", "Return", "KP_Enter", "space", "Tab", "shift+Tab", "Menu", "Up", "Down",
        "Left", "Right", "Page_Up", "Page_Down", "ctrl+Page_Up", "ctrl+Page_Down", "Home", "End",
        "BackSpace", "Delete", "shift+F10", "F1", "alt+F4")
TYPED = "abcxyz ABC 0123456789 .,;:-_!?/()'\"\u00e9\u00fc\u00df\u20ac\u2013"
SIGNALS = {"SIGTERM": signal.SIGTERM, "SIGINT": signal.SIGINT, "SIGHUP": signal.SIGHUP}


# ---------------------------------------------------------------------------------------------
# Actions: plain tuples, so a recorded list replays the same way on a fresh calendar. An action
# aimed at a window that is not there at that moment does nothing.


def generate(rng, count):
    windows_weighted = ("main", "main", "main", "dialog", "dialog", "list", "box")

    def cell_click():
        k = rng.randrange(CELLS)
        return ("click", "main", f"cell {k}", rng.choice((1, 1, 1, 2, 3)), how(), point())

    def how():
        return rng.choice(("click", "click", "click", "click", "double", "press away"))

    def point():
        return round(rng.uniform(0.15, 0.85), 2), round(rng.uniform(0.2, 0.8), 2)

    def button_click():
        return ("click", "main", rng.choice(tuple(MAIN_BUTTONS)), rng.choice((1, 1, 1, 2, 3)),
                how(), point())

    def dialog_click():
        return ("click", "dialog", rng.choice(tuple(DIALOG_SPOTS)), rng.choice((1, 1, 2, 3)),
                how(), point())

    def list_click():
        return ("click", "list", rng.choice(tuple(LIST_SPOTS)), rng.choice((1, 1, 1, 2, 3)),
                how(), point())

    def box_click():
        return ("click", "box", "anywhere", rng.choice((1, 1, 3)), "click",
                (round(rng.uniform(0.05, 0.95), 2), round(rng.uniform(0.5, 0.95), 2)))

    def key():
        return ("key", rng.choice(KEYS))

    def typing():
        length = rng.choice((1, 2, 3, 5, 8, 13, 40))
        return ("type", "".join(rng.choice(TYPED) for _ in range(length)))

    def wheel():
        return ("wheel", rng.choice(("main", "main", "main", "dialog", "list")),
                rng.choice((-3, -1, -1, 1, 1, 2)), point())

    def activate():
        return ("activate", rng.choice(windows_weighted))

    def minimise():
        return ("minimise", rng.choice(("main", "dialog", "list")))

    def move():
        return ("move", rng.choice(("main", "dialog", "list")),
                round(rng.random(), 2), round(rng.random(), 2))

    def drag():
        return ("drag", rng.choice(("main", "dialog", "list")),
                rng.randint(-200, 200), rng.randint(-150, 150))

    def close_window():
        target = rng.choice(("dialog", "list", "box"))
        return ("close", target, False)

    def close_main():
        return ("close", "main", rng.random() < 0.6)

    def send_signal():
        return ("signal", rng.choice(tuple(SIGNALS)), rng.random() < 0.6)

    def kill():
        return ("signal", "SIGKILL", rng.random() < 0.6)

    table = ((cell_click, 30), (button_click, 7), (dialog_click, 9), (list_click, 6),
             (box_click, 4), (key, 14), (typing, 6), (wheel, 5), (activate, 6), (minimise, 2),
             (move, 1.5), (drag, 1.5), (close_window, 1.5), (close_main, 0.8),
             (send_signal, 0.8), (kill, 0.8))
    makers, weights = zip(*table)
    return [rng.choices(makers, weights)[0]() for _ in range(count)]


def describe(action):
    kind = action[0]
    if kind == "click":
        _, target, spot, button, how, (fx, fy) = action
        return f"{how} of button {button} on the {target}'s {spot} at {fx:.2f}, {fy:.2f}"
    if kind == "key":
        return f"key {action[1]}"
    if kind == "type":
        return f"type {action[1]!r}"
    if kind == "wheel":
        return f"wheel {action[2]:+d} over the {action[1]} at {action[3][0]:.2f}, {action[3][1]:.2f}"
    if kind == "move":
        return f"move the {action[1]} through the window manager to {action[2]:.2f}, {action[3]:.2f}"
    if kind == "drag":
        return f"drag the {action[1]}'s title bar by {action[2]:+d}, {action[3]:+d}"
    if kind == "close":
        return f"close the {action[1]} through the window manager" + (
            ", the marks read first" if action[2] else "")
    if kind == "signal":
        return f"{action[1]}, then a restart" + (", the marks read first" if action[2] else "")
    return f"{kind} the {action[1]}" + (" through the window manager" if kind != "activate" else "")


# ---------------------------------------------------------------------------------------------
# The mark file


class NotWhole(AssertionError):
    pass


def parse_marks(data):
    """date -> (kind, note bytes) of a mark file as the calendar writes it; NotWhole otherwise."""
    if not data.startswith(HEADER):
        raise NotWhole(f"it does not start with the header line: {data[:40]!r}")
    if not data.endswith(b"\r\n"):
        raise NotWhole(f"its last line is cut off: ...{data[-60:]!r}")
    marks = {}
    for line in data[len(HEADER):-2].split(b"\r\n") if len(data) > len(HEADER) else []:
        found = MARK_LINE.fullmatch(line)
        if not found or b"\r" in line or b"\n" in line:
            raise NotWhole(f"it holds a line that is no mark: {line[:80]!r}")
        digits = found.group(2).decode()
        try:
            date = datetime.date(int(digits[:4]), int(digits[4:6]), int(digits[6:]))
        except ValueError:
            raise NotWhole(f"it holds a mark of no real day: {line[:80]!r}") from None
        if date in marks:
            raise NotWhole(f"it holds {date} twice")
        marks[date] = (int(found.group(1)), found.group(4))
    if len(marks) > 100:
        raise NotWhole(f"it holds {len(marks)} marks, more than 100")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise NotWhole(f"it is not valid UTF-8: {e}") from None
    return marks


# ---------------------------------------------------------------------------------------------
# One run of an action list on a fresh calendar


class Failure(AssertionError):
    """A broken check; `kind` names the check, so that shrinking keeps to one fault."""

    def __init__(self, kind, detail):
        super().__init__(f"{kind}: {detail}")
        self.kind = kind


class Calendar:
    def __init__(self, session, trace=False):
        self.session = session
        self.screen = session.screen
        self.trace = trace
        self.apps = []
        self.app = None
        self.exe = None
        self.home = None
        self.skipped = 0
        self.restarts = 0
        self.compared = 0

    # --- the program

    def start(self):
        if self.exe is None:
            app = self.session.start(date=START_TIME)
            self.exe, self.home = app.exe, app.home
        else:
            app = self.session.start(self.exe, date=START_TIME, copy=False, home=self.home)
            self.restarts += 1
        self.apps.append(app)
        self.app = app
        try:
            self.main = self.screen.wait_for_window(MAIN_TITLE, app=app)
        except AssertionError as e:
            raise Failure("no window after a start", str(e)) from None
        self.check_file()
        self.compare(self.read_marks_shown(), self.file_marks(), "after a start the grid shows")

    def stop(self):
        """Ends every program of this run and removes its folders."""
        for app in reversed(self.apps):
            app.stop()
            self.session.apps.remove(app)

    def alive(self):
        return self.app.running()

    def wait_gone(self):
        """After the program ended: its windows are gone before the next one starts."""
        def gone():
            try:
                self.main.xwin.get_attributes()
                return False
            except xerror.BadWindow:
                return True
        harness.wait_until(gone, EXIT_TIMEOUT, "the ended program's window to go")

    def barrier(self):
        """Everything sent so far handled, or the program ended; a program that neither
        answers nor ends within INPUT_TIMEOUT is hung. Twice through the program and the
        window manager: a window the input opened is mapped by the manager, and then the
        program asks for it to be activated."""
        deadline = time.monotonic() + INPUT_TIMEOUT
        rounds = 0
        while self.alive() and rounds < 2:
            try:
                self.main.ping(0.25)
                self.main.ping(0.25)
                self.screen.wm_round_trip()
                rounds += 1
            except (Timeout, xerror.BadWindow):
                if time.monotonic() > deadline:
                    raise Failure("hung", f"no answer to a ping for {INPUT_TIMEOUT:g} s") from None

    # --- windows

    def windows(self):
        """kind -> Window of the program's managed windows (shown or minimised)."""
        s = self.screen
        reply = s.root.get_full_property(s.d.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        found = {}
        for wid in (reply.value if reply is not None else ()):
            xwin = s.d.create_resource_object("window", wid)
            try:
                title = s.title_of(xwin)
            except xerror.BadWindow:
                continue
            if title == MAIN_TITLE:
                kind = "main"
            elif title == LIST_TITLE:
                kind = "list"
            elif title in (BOX_TITLE, CLEAR_ALL_TITLE):
                kind = "box"
            elif title is not None and DIALOG_TITLE.match(title):
                kind = "dialog"
            else:
                continue
            found[kind] = harness.Window(s, xwin)  # the last listed is the newest
        return found

    def window(self, kind, viewable=True):
        found = self.windows().get(kind)
        if found is None or (viewable and not found.viewable()):
            return None
        return found

    # --- the file

    def file_bytes(self):
        with open(self.app.path(MARK_FILE), "rb") as f:
            return f.read()

    def file_marks(self):
        try:
            return {date: kind for date, (kind, _) in parse_marks(self.file_bytes()).items()}
        except NotWhole as e:
            raise Failure("mark file not whole", str(e)) from None

    def check_file(self):
        try:
            parse_marks(self.file_bytes())
        except NotWhole as e:
            raise Failure("mark file not whole", str(e)) from None
        except OSError as e:
            raise Failure("mark file unreadable", str(e)) from None
        aside = [name for name in os.listdir(self.app.folder) if SET_ASIDE.match(name)]
        if aside:
            raise Failure("mark file set aside", f"the calendar kept {aside} beside it")

    # --- what the grid shows

    def close_boxes(self):
        """Answers open message boxes with Escape, as an unanswered box (Clear All: No)."""
        for _ in range(6):
            box = self.window("box")
            if box is None:
                return
            try:
                box.activate(2)
            except Timeout:
                box.focus(2)
            box.key("Escape")
            self.barrier()
        raise Failure("box stays open", "a message box did not close on Escape")

    def popup_open(self):
        """Whether a menu (the note box's context menu) is open: it holds the pointer and the
        keyboard, and the next click anywhere only closes it."""
        s = self.screen
        tooltip = s.d.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        window_type = s.d.intern_atom("_NET_WM_WINDOW_TYPE")
        pid = s.d.intern_atom("_NET_WM_PID")
        for child in s.root.query_tree().children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state != X.IsViewable or not attributes.override_redirect:
                    continue
                owner = child.get_full_property(pid, Xatom.CARDINAL)
                kind = child.get_full_property(window_type, Xatom.ATOM)
            except (xerror.BadWindow, xerror.BadDrawable):
                continue
            # Qt marks its menus as normal windows; only the tooltips say what they are.
            if (owner is not None and owner.value[0] == self.app.pid
                    and (kind is None or tooltip not in kind.value)):
                return True
        return False

    def close_popups(self):
        for _ in range(4):
            if not self.popup_open():
                return
            self.screen.key("Escape")
            self.barrier()
        raise Failure("menu stays open", "a menu did not close on Escape")

    def read_marks_shown(self):
        """cell -> kind (0 unmarked) of every cell of the grid of today's month that no other
        window covers, but today's, after "Current  Month"."""
        main = self.main
        # A box answered may be followed by another (a second limit message), which can
        # map only after the first is gone.
        for attempt in range(6):
            self.close_popups()
            self.close_boxes()
            try:
                # Generous: a sanitized build on a loaded machine answers slowly.
                main.activate(15)
                break
            except Timeout as e:
                if attempt == 5 or self.window("box") is None:
                    raise Failure("main window not activated", str(e)) from None
        # A drag may have left part of the window off the screen, where it cannot be read.
        fx, fy, fw, fh = main.frame_geometry()
        sw, sh = self.screen.size
        inside = (min(max(fx, 0), max(sw - fw, 0)), min(max(fy, 0), max(sh - fh, 0)))
        if inside != (fx, fy):
            main.move_frame(*inside)
            self.barrier()
        x, y, w, h = MAIN_BUTTONS["Current Month"]
        main.click(x + w // 2, y + h // 2)
        # Away from every window, so that no tooltip or hover shows.
        self.screen.move(self.screen.size[0] - 1, self.screen.size[1] - 1)
        self.barrier()
        shot = main.idle(INPUT_TIMEOUT)
        covered = self.covering_rects(main)
        left, top = main.geometry()[:2]
        seen, backs = {}, {}
        for k in range(CELLS):
            if k == TODAY_CELL:
                continue  # today stays cyan, without a picture, marked or not
            cx, cy = cell_origin(k)
            cell = (left + cx, top + cy, CELL_SIZE[0], CELL_SIZE[1])
            if any(overlap(cell, rect) for rect in covered):
                continue
            if not (0 <= cx and cx + CELL_SIZE[0] <= shot.width and cy + CELL_SIZE[1] <= shot.height):
                continue
            panel = shot.pixel(cx + PANEL_POINT[0], cy + PANEL_POINT[1])
            kinds = [kind for kind, colour in PANEL.items() if colour == panel]
            if kinds:
                seen[k] = kinds[0]
            else:
                seen[k] = 0
                backs[k] = {shot.pixel(cx + dx, cy + dy) for dx, dy in BACK_POINTS}
        # The unmarked cells' backs must be the month bands of today's grid, whichever of its
        # months is green.
        if not any(all(back == {colours[k]} for k, back in backs.items())
                   for colours in (grid_colours(GRID_START, TODAY),
                                   grid_colours(GRID_START, TODAY.replace(month=TODAY.month + 1)))):
            expected = grid_colours(GRID_START, TODAY)
            wrong = [f"cell {k} {sorted(back)}, expected {expected[k]}"
                     for k, back in backs.items() if back != {expected[k]}][:5]
            raise Failure("grid not today's after Current Month",
                          "the unmarked cells do not show the month bands of today's grid: "
                          + ", ".join(wrong))
        return seen

    def covering_rects(self, main):
        """Screen rectangles of the windows stacked above the main window's frame."""
        s = self.screen
        frame = main.frame()
        children = s.root.query_tree().children
        ids = [child.id for child in children]
        rects = []
        for child in children[ids.index(frame.id) + 1:] if frame.id in ids else ():
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                g = child.get_geometry()
            except (xerror.BadWindow, xerror.BadDrawable):
                continue
            rects.append((g.x, g.y, g.width + 2 * g.border_width, g.height + 2 * g.border_width))
        return rects

    def compare(self, seen, file_marks, what):
        """seen: cell -> kind read from the screen; file_marks: date -> kind."""
        self.compared += 1
        wrong = []
        for k, kind in sorted(seen.items()):
            date = cell_date(k)
            if file_marks.get(date, 0) != kind:
                wrong.append(f"{date}: the grid shows {kind or 'no mark'}, "
                             f"the file {file_marks.get(date, 'no mark')}")
        if wrong:
            raise Failure("file and grid differ", f"{what} other marks than the file holds: "
                          + "; ".join(wrong))

    # --- actions

    def act(self, action):
        """Carries out one action and checks the calendar; returns whether it was carried out."""
        kind = action[0]
        try:
            done = getattr(self, "_" + kind)(*action[1:])
        except (Timeout, xerror.XError) as e:
            if self.alive():
                raise Failure("no answer", f"the calendar did not answer in time: {e}") from None
            done = True  # it died meanwhile: said below
        if not done:
            self.skipped += 1
        if self.alive():
            self.barrier()
        if not self.alive():
            status = self.app.proc.returncode
            if status < 0:
                raise Failure("crashed", f"the calendar died of signal {-status} "
                              f"({signal.Signals(-status).name})")
            raise Failure("ended on its own", f"the calendar ended with status {status} "
                          "without a close or a signal")
        self.check_file()
        return done

    def _point(self, window, rect, fraction):
        x, y, w, h = rect
        return x + round(w * fraction[0]), y + round(h * fraction[1])

    def _click(self, target, spot, button, how, fraction):
        window = self.window(target)
        if window is None:
            return False
        if target == "main" and spot.startswith("cell "):
            k = int(spot[5:])
            rect = cell_origin(k) + CELL_SIZE
        else:
            spots = {"main": MAIN_BUTTONS, "dialog": DIALOG_SPOTS, "list": LIST_SPOTS}.get(target)
            if spots is None:
                g = window.geometry()
                rect = (0, 0, g[2], g[3])
            else:
                rect = spots[spot]
        x, y = self._point(window, rect, fraction)
        # A right click that reaches a day cell opens the note dialog (or, with 100 days
        # marked, the limit message), whatever happened to the dialog before.
        opens_dialog = (target == "main" and spot.startswith("cell ") and button == 3
                        and how != "press away" and self.window("box", False) is None
                        and not self.popup_open()
                        and self.topmost_at(*window.to_screen(x, y)) == window.frame().id)
        if how == "press away":
            window.press(x, y, button)
            window.move(x + rect[2], y + rect[3])
            window.release(x + rect[2], y + rect[3], button)
        else:
            window.click(x, y, button)
            if how == "double":
                window.click(x, y, button)
        if opens_dialog:
            self.barrier()
            if self.alive() and self.window("box") is None and self.window("dialog") is None:
                raise Failure("note dialog not shown", f"a right click on {spot} showed no note "
                              "dialog and no message")
        return True

    def topmost_at(self, x, y):
        """The id of the top-level window (a frame, or an unframed window) on top at (x, y)."""
        for child in reversed(self.screen.root.query_tree().children):
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                g = child.get_geometry()
            except (xerror.BadWindow, xerror.BadDrawable):
                continue
            if overlap((x, y, 1, 1), (g.x, g.y, g.width + 2 * g.border_width,
                                      g.height + 2 * g.border_width)):
                return child.id
        return None

    def _key(self, combo):
        self.screen.key(combo)
        return True

    def _type(self, text):
        self.screen.type_text(text, barrier=self.main.ping)
        return True

    def _wheel(self, target, notches, fraction):
        window = self.window(target)
        if window is None:
            return False
        g = window.geometry()
        window.wheel(round(g[2] * fraction[0]), round(g[3] * fraction[1]), notches)
        return True

    def _activate(self, target):
        window = self.window(target, viewable=False)
        if window is None:
            return False
        try:
            window.activate(2)
        except Timeout:
            pass  # a modal box may keep its owner from the focus
        return True

    def _minimise(self, target):
        window = self.window(target)
        if window is None:
            return False
        window.minimise()
        return True

    def _move(self, target, fx, fy):
        window = self.window(target)
        if window is None:
            return False
        _, _, w, h = window.frame_geometry()
        sw, sh = self.screen.size
        window.move_frame(round(max(0, sw - w) * fx), round(max(0, sh - h) * fy))
        return True

    def _drag(self, target, dx, dy):
        window = self.window(target)
        if window is None:
            return False
        fx, fy, fw, _ = window.frame_geometry()
        cx, cy = window.geometry()[:2]
        # The middle of the title bar, clear of its buttons on the right.
        x, y = fx + fw // 3, fy + max(1, (cy - fy) // 2)
        sw, sh = self.screen.size
        s = self.screen
        s.press(x, y)
        s.move(min(max(x + dx, 0), sw - 1), min(max(y + dy, 0), sh - 1))
        s.release(min(max(x + dx, 0), sw - 1), min(max(y + dy, 0), sh - 1))
        return True

    def _close(self, target, read_first):
        window = self.window(target, viewable=False)
        if window is None:
            return False
        if target != "main":
            window.close_through_window_manager()
            return True
        seen = self.read_marks_shown() if read_first else None
        window = self.window("main", viewable=False) or self.main
        window.close_through_window_manager()
        self._ended("a close through the window manager", seen)
        self.start()
        return True

    def _signal(self, name, read_first):
        seen = self.read_marks_shown() if read_first else None
        if name == "SIGKILL":
            if seen is not None:
                time.sleep(SAVE_DELAY + SAVE_TOLERANCE)
            self.app.send_signal(signal.SIGKILL)
            self.app.wait_exit(EXIT_TIMEOUT)
            self.wait_gone()
            self.check_file()
            if seen is not None:
                self.compare(seen, self.file_marks(),
                             f"{SAVE_DELAY + SAVE_TOLERANCE:g} s before a SIGKILL the grid showed")
        else:
            self.app.send_signal(SIGNALS[name])
            self._ended(name, seen)
        self.start()
        return True

    def _ended(self, what, seen):
        try:
            status = self.app.wait_exit(EXIT_TIMEOUT)
        except Timeout as e:
            raise Failure("does not end", f"after {what}: {e}") from None
        if status != 0:
            raise Failure("exit status", f"after {what} the calendar ended with status {status}")
        self.wait_gone()
        if self.app.lock_files() or os.path.exists(self.app.path(MARK_FILE + ".lock")):
            raise Failure("lock left", f"after {what} the lock file is still there")
        self.check_file()
        if seen is not None:
            self.compare(seen, self.file_marks(), f"before {what} the grid showed")


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


# ---------------------------------------------------------------------------------------------
# Replays and shrinking


def replay(session, actions, trace=False, keep_files=False):
    """(failure or None, index of the failing action, the Calendar) for a fresh calendar."""
    calendar, i = None, 0
    try:
        calendar = Calendar(session)
        calendar.start()
        for i, action in enumerate(actions):
            done = calendar.act(action)
            if trace:
                print(f"  {i + 1}. {describe(action)}{'' if done else ' (nothing to aim at)'}",
                      flush=True)
        return None, len(actions), calendar
    except Failure as failure:
        if trace and i < len(actions):
            print(f"  {i + 1}. {describe(actions[i])}: {failure}", flush=True)
        return failure, i, calendar
    except BaseException:
        keep_files = True  # the run itself ended (its time ran out): show what was running
        raise
    finally:
        # Kept ones are left to the session, which saves their output with a failure.
        if calendar is not None and not keep_files:
            calendar.stop()


def shrink(session, actions, kind, budget):
    """Delta debugging: drops chunks of the list, from half of it down to single actions, and
    keeps every removal after which the same kind of failure still shows. A replay of a long
    list takes long on a real X server, so the last 8, 16, 32... actions alone are tried first:
    a fault usually needs only the few actions before it."""
    deadline = time.monotonic() + budget
    replays = 0
    tail = 8
    while tail < len(actions) // 2 and time.monotonic() < deadline:
        replays += 1
        failure, at, _ = replay(session, actions[-tail:])
        if failure is not None and failure.kind == kind:
            actions = actions[-tail:][:at + 1]
            break
        tail *= 2
    chunk = max(len(actions) // 2, 1)
    while chunk >= 1:
        before_sweep = len(actions)
        start = 0
        while start < len(actions):
            if time.monotonic() >= deadline:
                return actions, replays, False
            candidate = actions[:start] + actions[start + chunk:]
            replays += 1
            failure, at, _ = replay(session, candidate)
            if failure is not None and failure.kind == kind:
                actions = candidate[:at + 1]
            else:
                start += chunk
        if chunk == 1:
            if len(actions) == before_sweep:
                break
            chunk = 2
        chunk //= 2
    return actions, replays, True


def listing(actions):
    return "".join(f"  {i + 1}. {describe(action)}\n" for i, action in enumerate(actions))


def env_number(name, default):
    value = os.environ.get(name)
    return default if value in (None, "") else int(value)


def scenario(session):
    seed = env_number("TOLVE_XMONKEY_SEED", DEFAULT_SEED)
    count = env_number("TOLVE_XMONKEY_ACTIONS", DEFAULT_ACTIONS)
    budget = env_number("TOLVE_XMONKEY_SHRINK_SECONDS", DEFAULT_SHRINK_SECONDS)
    actions = generate(random.Random(seed), count)
    began = time.monotonic()
    failure, at, calendar = replay(session, actions, trace=env_number("TOLVE_XMONKEY_TRACE", 0) != 0)
    took = time.monotonic() - began
    if failure is None:
        print(f"seed {seed}: {count} actions ran clean in {took:.0f} s ({calendar.skipped} found "
              f"nothing to aim at), {calendar.restarts} restarts, {calendar.compared} comparisons "
              "of grid and file")
        return
    print(f"seed {seed} failed at action {at + 1} of {count} after {took:.0f} s: {failure}\n"
          "shrinking the action list...", flush=True)
    shrunk, replays, finished = shrink(session, actions[:at + 1], failure.kind, budget)
    print(f"TOLVE_XMONKEY_SEED={seed} fails after {at + 1} actions: {failure}\n"
          f"shrunk to {len(shrunk)} actions in {replays} replays"
          f"{'' if finished else '; time ran out, TOLVE_XMONKEY_SHRINK_SECONDS gives more'}:\n"
          + listing(shrunk), flush=True)
    print("replaying the shrunk list:", flush=True)
    confirmed, _, _ = replay(session, shrunk, trace=True, keep_files=True)
    raise AssertionError(f"seed {seed}: {failure}\nthe shrunk list "
                         + (f"fails with: {confirmed}" if confirmed else "passes when replayed"))


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
