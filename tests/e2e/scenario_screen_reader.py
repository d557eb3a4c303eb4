#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar as a screen reader reads it through AT-SPI, today being 1 August 2019 and 4 August
marked (kind 2, note "Dentist 10:30"), on a private session bus and accessibility bus.

The main window's tree names every day cell by its whole date, mark and note, in grid order, the
four arrows by the way they step and the displays by what they show; no month letter is in it. An
arrow key moving the focus raises a focus event carrying the new day's whole name. The "Edit note"
action of a day opens its note dialog, and so do the Menu key and Shift+F10. A month step sends exactly one name change per day cell. The
marked-dates list is named and its rows read date, mark and note."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from atspi_support import AccessibilityBus, Events  # noqa: E402
from calendar_model import (CELLS, GRID_START, LIST_TITLE, MAIN_TITLE, START_TIME, TODAY,  # noqa: E402
                            cell_date, grid_start)
from mark_file_support import HEADER  # noqa: E402

DENTIST = datetime.date(2019, 8, 4)
NOTE = "Dentist 10:30"
MARK_FILE = HEADER + f"marked2={DENTIST:%Y%m%d} {NOTE}\r\n".encode()
STEPS = ["Next month", "Previous month", "Next year", "Previous year"]
BUTTONS = {"Current  Month", "All  Dates", *STEPS}
WEEKDAYS = ("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday")


def spoken(date, marks):
    """What the calendar should say for a day; marks: date -> (kind, note)."""
    text = f"{date:%A} {date.day} {date:%B} {date.year}"
    if date == TODAY:
        text += ", today"
    kind, note = marks.get(date, (0, ""))
    text += f", mark {kind}" if kind else ", no mark"
    if note:
        text += f", note {note}"
    return text


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    found = []
    pending = children(node)
    while pending:
        child = pending.pop(0)
        found.append(child)
        pending.extend(children(child))
    return found


def find_app(pyatspi, pid):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == pid:
                    return app
            except Exception:
                pass  # another application going away
        return None
    return harness.wait_until(probe, harness.DEFAULT_TIMEOUT, "tolve on the accessibility bus", 0.05)


def find_frame(app, title):
    def probe():
        for frame in children(app):
            if frame.name == title and frame.childCount > 0:
                return frame
        return None
    return harness.wait_until(probe, harness.DEFAULT_TIMEOUT, f"the accessible window {title!r}", 0.05)


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, f"{node.name!r} offers the actions {names}, not {name!r}")
    action.doAction(names.index(name))
    return names


def check_main_window(pyatspi, frame, marks):
    nodes = children(frame)
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [n.name for n in buttons]
    cells = [name for name in names if name not in BUTTONS]
    expected = [spoken(cell_date(k), marks) for k in range(CELLS)]
    check(cells == expected, f"the day cells read, in order,\n{cells}\nexpected\n{expected}")
    steps = [name for name in names if name in STEPS]
    check(steps == STEPS, f"the arrows read {steps}, expected {STEPS}")
    check(BUTTONS <= set(names), f"buttons missing from the tree: {BUTTONS - set(names)}")
    labels = [n.name for n in descendants(frame) if n.getRole() == pyatspi.ROLE_LABEL]
    for display in ("Month: August", "Year: 2019"):
        check(display in labels, f"no display reads {display!r}; the labels read {labels}")
    letters = [name for name in labels if len(name.strip()) == 1]
    check(not letters, f"month letters are read one by one: {letters}")
    return {n.name: n for n in buttons}


def scenario(session):
    check(GRID_START == datetime.date(2019, 7, 15), "the grid of today starts on 15 July 2019")
    bus = AccessibilityBus(session.xvfb.name)
    events = None
    try:
        pyatspi = bus.registry()
        events = Events(pyatspi, "object:state-changed:focused", "object:property-change:accessible-name")
        app = session.start(date=START_TIME, env=bus.app_env(), files={"tolve.ini": MARK_FILE})
        window = session.screen.wait_for_window(MAIN_TITLE, app=app)
        window.focus()
        window.idle()

        reader_app = find_app(pyatspi, app.pid)
        frame = find_frame(reader_app, MAIN_TITLE)
        marks = {DENTIST: (2, NOTE)}
        buttons = check_main_window(pyatspi, frame, marks)

        # The grid starts with the focus on the marked day; the right arrow moves it on, and the
        # focus event already carries the whole name of the next day.
        events.take()
        window.key("Right")
        next_day = DENTIST + datetime.timedelta(days=1)
        events.wait_for(lambda e: e[0].startswith("object:state-changed:focused") and e[3] == 1
                        and e[1] == spoken(next_day, marks), harness.DEFAULT_TIMEOUT,
                        f"a focus event naming {spoken(next_day, marks)!r}")

        # The keyboard's right click, as an action: the day is marked and its note dialog opens.
        # The rebuild that marks it changes that one cell's name, and tells of nothing else.
        events.take()
        actions = do_action(buttons[spoken(next_day, marks)], "Edit note")
        check(actions[:2] == ["Press", "SetFocus"], f"a day cell offers the actions {actions}")
        dialog = session.screen.wait_for_window(f" {next_day.day}-Aug-{next_day.year}", app=app)
        dialog.focus()
        dialog.idle()
        events.pump(0.3)
        renamed = [e[1] for e in events.take() if e[0].startswith("object:property-change:accessible-name")
                   and e[1] and e[1].startswith(WEEKDAYS)]
        marked = spoken(next_day, {next_day: (1, "")})
        check(renamed == [marked], f"marking {next_day} renamed the cells {renamed}, expected only [{marked!r}]")
        dialog.key("Escape")
        harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                           "the note dialog to close on Escape")
        marks[next_day] = (1, "")

        # The same from the keyboard, with real keys: Menu, then Shift+F10, each on the next day.
        day = next_day
        for combo in ("Menu", "shift+F10"):
            window.focus()
            window.idle()
            window.key("Right")
            day += datetime.timedelta(days=1)
            events.wait_for(lambda e: e[0].startswith("object:state-changed:focused") and e[3] == 1
                            and e[1] == spoken(day, marks), harness.DEFAULT_TIMEOUT,
                            f"a focus event naming {spoken(day, marks)!r}")
            window.key(combo)
            dialog = session.screen.wait_for_window(f" {day.day}-Aug-{day.year}", app=app)
            dialog.focus()
            dialog.idle()
            dialog.key("Escape")
            harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                               f"the note dialog opened by {combo} to close on Escape")
            marks[day] = (1, "")

        # One name change per day cell on a month step, each with the cell's new name.
        window.focus()
        window.idle()
        events.pump(0.3)
        events.take()
        do_action(buttons["Next month"], "Press")
        window.idle()
        events.pump(0.5)
        start = grid_start(datetime.date(2019, 9, 1))
        expected = sorted(spoken(start + datetime.timedelta(days=k), marks) for k in range(CELLS))
        heard = [e for e in events.take() if e[0].startswith("object:property-change:accessible-name")]
        changes = sorted(e[1] for e in heard if e[2] == pyatspi.ROLE_PUSH_BUTTON)
        labels = [e[1] for e in heard if e[2] == pyatspi.ROLE_LABEL]
        check(labels == ["Month: September"], f"a month step renamed the labels {labels}; expected the "
                                              "month display alone, and no month letter")
        check(changes == expected, f"a month step sent {len(changes)} name changes for the day cells "
                                   f"({len(set(changes))} different); expected one for each of the "
                                   f"{CELLS} cells with its new name; first differences: "
                                   f"{[(a, b) for a, b in zip(changes, expected) if a != b][:3]}")

        # The marked-dates list: its name and rows as they are read.
        do_action(buttons["All  Dates"], "Press")
        session.screen.wait_for_window(LIST_TITLE, app=app).idle()
        list_frame = find_frame(reader_app, LIST_TITLE)
        lists = [n for n in descendants(list_frame) if n.getRole() == pyatspi.ROLE_LIST]
        check([n.name for n in lists] == ["Marked dates"],
              f"the list window holds the lists {[n.name for n in lists]}")
        rows = [row.name for row in children(lists[0])]
        expected_rows = [spoken(date, marks) for date in sorted(marks)]
        check(rows == expected_rows, f"the list rows read {rows}, expected {expected_rows}")
    finally:
        if events is not None:
            events.close()
        bus.stop()


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
