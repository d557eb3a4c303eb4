#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two machines, each running the calendar from its own copy of the program folder, the two
folders kept in step by two real Syncthing instances on loopback. Each machine is its own X
server with openbox, driven by real X input.

1. Marks made on A (left clicks, a note stored in the note dialog) show on B's grid within the
   time Syncthing took to deliver the file plus a second, and B's marks on A's the same way.
2. One day marked differently on both sides at about the same time, and in the same moment
   another day on each side: afterwards each side's marks are in a mark file (tolve.ini or a
   tolve-changed-*.ini) on either machine or on a grid, and at least one side told its user in
   a box.
3. Both calendars closed from the title bar and the folders synced once more: every mark made on
   either side is in a tolve.ini or a kept-aside tolve-*.ini.

Every process the test starts (the X servers, openbox, the calendars, Syncthing) works inside one
temporary folder of the test's own, and at the end none may be left running."""

import datetime
import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from calendar_model import (BOX_TITLE, MAIN_TITLE, PANEL, START_TIME, cell_centre, cell_of,  # noqa: E402
                            panel_pixel)
from close_support import DIALOG_LEFT_BUTTON, activate, click, mark_file, open_note_dialog  # noqa: E402
import syncthing_support  # noqa: E402

# Set in every process the test starts (those that take the environment), to find stragglers.
RUN_MARK = "TOLVE_E2E_TWO_MACHINES"

A_CLICKED = datetime.date(2019, 8, 5)
A_NOTE_DAY, A_NOTE = datetime.date(2019, 8, 6), "from A"
B_CLICKED = datetime.date(2019, 8, 7)  # clicked twice: kind 2
BOTH_DAY = datetime.date(2019, 8, 8)  # A kind 1, B kind 2, at about the same time
# Marked in the same moment, each on one side only.
A_ONLY_DAY, B_ONLY_DAY = datetime.date(2019, 8, 12), datetime.date(2019, 8, 13)
START_MARKS = [(datetime.date(2019, 8, 20), 3, "before the sync")]

DELIVERY_LIMIT = 15.0  # Syncthing's delivery itself, watcher delay and scans included
SHOWN_WITHIN = 1.0  # after the file's arrival
QUIET = 2.5  # no file changing on either side this long: the folders have settled

MARK_LINE = re.compile(rb"marked([1-3])=(\d{8})[ \\](.*)")


def marks_in(path):
    """date -> (kind, note) of a mark file; the notes here are plain ASCII."""
    marks = {}
    try:
        with open(path, "rb") as f:
            text = f.read()
    except OSError:
        return marks
    for line in text.split(b"\r\n"):
        found = MARK_LINE.fullmatch(line)
        if found:
            day = datetime.datetime.strptime(found.group(2).decode(), "%Y%m%d").date()
            marks[day] = (int(found.group(1)), found.group(3).decode(errors="replace"))
    return marks


class Machine:
    """One side: its X session, its program folder, its calendar and its Syncthing."""

    def __init__(self, name, session, folder):
        self.name, self.session, self.folder = name, session, folder
        self.app = self.window = self.syncthing = None

    @property
    def mark_file(self):
        return os.path.join(self.folder, "tolve.ini")

    def start(self):
        self.app = self.session.start(os.path.join(self.folder, "tolve"), copy=False,
                                      date=START_TIME, env={RUN_MARK: os.environ[RUN_MARK]})
        self.window = self.session.screen.wait_for_window(MAIN_TITLE, app=self.app)
        activate(self.window)
        self.window.idle()

    def click_day(self, day, times=1):
        for _ in range(times):
            click(self.window, cell_centre(cell_of(day)))

    def store_note(self, day, note):
        dialog = open_note_dialog(self.session, self.app, self.window, day)
        dialog.type_text(note)
        dialog.idle()
        click(dialog, DIALOG_LEFT_BUTTON)
        wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                   f"{self.name}'s note dialog to close after its left button")

    def grid_kind(self, day):
        """The kind of picture the grid shows on day, 0 for none."""
        seen = panel_pixel(self.window.screenshot(), day)
        return next((kind for kind, panel in PANEL.items() if panel == seen), 0)

    def shows(self, marks):
        return all(self.grid_kind(day) == kind for day, (kind, _) in marks.items())

    def file_holds(self, marks):
        held = marks_in(self.mark_file)
        return all(held.get(day) == mark for day, mark in marks.items())

    def mark_files(self, kept_aside):
        """The calendar's own mark files in the folder: tolve.ini and the copies it keeps
        aside whose names start with one of kept_aside."""
        return sorted(name for name in os.listdir(self.folder) if name == "tolve.ini" or (
            name.endswith(".ini") and any(name.startswith(prefix) for prefix in kept_aside)))

    def other_mark_files(self, kept_aside):
        """Mark files the calendar does not read, such as a sync tool's conflict copies."""
        own = self.mark_files(kept_aside)
        return sorted(name for name in os.listdir(self.folder)
                      if name.endswith(".ini") and name not in own)

    def boxes(self):
        return self.session.screen.find_windows(BOX_TITLE)

    def folder_state(self):
        state = []
        for name in sorted(os.listdir(self.folder)):
            try:
                info = os.stat(os.path.join(self.folder, name))
            except FileNotFoundError:
                continue
            state.append((name, info.st_ino, info.st_size, info.st_mtime_ns))
        return state

    def describe(self):
        lines = [f"machine {self.name}, folder {self.folder}:"]
        for name in sorted(os.listdir(self.folder)):
            path = os.path.join(self.folder, name)
            if name.endswith(".ini") or ".ini." in name:
                try:
                    with open(path, "rb") as f:
                        lines.append(f"  {name}: {f.read()!r}")
                except OSError as e:
                    lines.append(f"  {name}: {e}")
            else:
                lines.append(f"  {name}")
        if self.window is not None and self.app.running():
            days = (A_CLICKED, A_NOTE_DAY, B_CLICKED, BOTH_DAY, A_ONLY_DAY, B_ONLY_DAY)
            shown = {day: self.grid_kind(day) for day in days}
            lines.append(f"  grid: {', '.join(f'{day} kind {kind}' for day, kind in shown.items())}")
            lines.append(f"  boxes open: {len(self.boxes())}")
        return "\n".join(lines)


def prepare_folder(root, name, binary):
    folder = os.path.join(root, f"machine-{name}")
    os.mkdir(folder)
    shutil.copy2(binary, os.path.join(folder, "tolve"))
    with open(os.path.join(folder, "tolve.ini"), "wb") as f:
        f.write(mark_file(START_MARKS))
    return folder


def wait_settled(machines, timeout=20):
    """Until no file of either folder has changed for QUIET seconds and Syncthing has nothing
    left to send or fetch."""
    a, b = machines
    deadline = time.monotonic() + timeout
    last = None
    since = time.monotonic()
    while True:
        state = [m.folder_state() for m in machines]
        if state != last:
            last, since = state, time.monotonic()
        elif (time.monotonic() - since >= QUIET and a.syncthing.in_sync_with(b.syncthing)
              and b.syncthing.in_sync_with(a.syncthing)):
            return
        if time.monotonic() > deadline:
            raise harness.Timeout(f"the two folders did not settle within {timeout} s:\n"
                                  + "\n".join(m.describe() for m in machines))
        time.sleep(0.1)


def delivered(sender, receiver, marks, what):
    """Waits until sender's file holds marks, then until receiver's does and its grid shows
    them within SHOWN_WITHIN of the file's arrival, and says how long each took."""
    started = time.monotonic()
    wait_until(lambda: sender.file_holds(marks), harness.DEFAULT_TIMEOUT,
               f"{sender.name}'s mark file to hold {what}")
    written = time.monotonic()
    try:
        wait_until(lambda: receiver.file_holds(marks), DELIVERY_LIMIT,
                   f"Syncthing to bring {what} to {receiver.name}", interval=0.02)
    except harness.Timeout as e:
        raise AssertionError(f"step 1: {e}\n{sender.describe()}\n{receiver.describe()}") from None
    arrived = time.monotonic()
    try:
        wait_until(lambda: receiver.shows(marks), SHOWN_WITHIN,
                   f"{receiver.name}'s grid to show {what}", interval=0.02)
    except harness.Timeout:
        raise AssertionError(
            f"step 1: {receiver.name}'s mark file has held {what} for {SHOWN_WITHIN:g} s, but its "
            f"grid does not show them:\n{receiver.describe()}") from None
    shown = time.monotonic()
    print(f"{what}: written by {sender.name} {written - started:.2f} s after the input, "
          f"delivered to {receiver.name} in {arrived - written:.2f} s, shown "
          f"{shown - arrived:.2f} s after the arrival")


def marks_in_files(machines, names_of):
    """(where, date, mark) of every mark in the files names_of(machine) names."""
    found = []
    for m in machines:
        for name in names_of(m):
            for day, mark in marks_in(os.path.join(m.folder, name)).items():
                found.append((f"{m.name}:{name}", day, mark))
    return found


def missing_marks(machines, made, kept_aside, grids=True):
    """The marks of made, a list of (side, date, (kind, note)), found in no calendar file of
    either machine (tolve.ini and the kept-aside names) and, with grids, on neither grid; each
    said with the other files that hold it."""
    own = marks_in_files(machines, lambda m: m.mark_files(kept_aside))
    others = marks_in_files(machines, lambda m: m.other_mark_files(kept_aside))
    missing = []
    for side, day, mark in made:
        if any(d == day and m == mark for _, d, m in own):
            continue
        if grids and any(m.app.running() and m.grid_kind(day) == mark[0] for m in machines):
            continue
        elsewhere = [where for where, d, m in others if d == day and m == mark]
        missing.append(f"{side}'s {day} kind {mark[0]} {mark[1]!r} ("
                       + (f"only in {', '.join(elsewhere)}, which the calendar does not read)"
                          if elsewhere else "nowhere)"))
    return missing


def close_boxes(machine):
    for box in machine.boxes():
        activate(box)
        box.key("Return")
        wait_until(lambda: not box.viewable(), harness.DEFAULT_TIMEOUT,
                   f"{machine.name}'s box to close on Return")
    machine.window.idle()


def run_machines(a, b):
    shortfalls = []

    # 1. Each side's marks reach the other's grid.
    a.click_day(A_CLICKED)
    a.store_note(A_NOTE_DAY, A_NOTE)
    delivered(a, b, {A_CLICKED: (1, ""), A_NOTE_DAY: (1, A_NOTE)}, "A's two marks")
    b.click_day(B_CLICKED, times=2)
    delivered(b, a, {B_CLICKED: (2, "")}, "B's mark")
    wait_settled((a, b))
    made = [("A", A_CLICKED, (1, "")), ("A", A_NOTE_DAY, (1, A_NOTE)), ("B", B_CLICKED, (2, ""))]
    made += [("before", day, (kind, note)) for day, kind, note in START_MARKS]

    # 2. The same day changed on both sides at about the same time.
    a.click_day(BOTH_DAY)
    b.click_day(BOTH_DAY, times=2)
    a.click_day(A_ONLY_DAY)
    b.click_day(B_ONLY_DAY)
    made += [("A", BOTH_DAY, (1, "")), ("B", BOTH_DAY, (2, "")), ("A", A_ONLY_DAY, (1, "")),
             ("B", B_ONLY_DAY, (1, ""))]
    wait_settled((a, b))
    seen = "\n".join(m.describe() for m in (a, b))
    print(f"after the change of {BOTH_DAY} on both sides:\n{seen}")
    step = []
    missing = missing_marks((a, b), made, kept_aside=("tolve-changed-",))
    if missing:
        step.append("in no tolve.ini or tolve-changed-*.ini and on no grid: " + "; ".join(missing))
    if not a.boxes() and not b.boxes():
        step.append("neither side told its user in a box")
    if step:
        shortfalls.append(f"step 2, {BOTH_DAY} changed on both sides at about the same time: "
                          + "; ".join(step) + f"\n{seen}")
    for m in (a, b):
        close_boxes(m)

    # 3. Both close; the last sync loses nothing.
    for m in (a, b):
        m.window.request_close()
    for m in (a, b):
        status = m.app.wait_exit()
        check(status == 0, f"{m.name}'s calendar ended with status {status}\n{m.app.output()}")
    wait_settled((a, b))
    seen = "\n".join(m.describe() for m in (a, b))
    print(f"after both closed and the folders synced:\n{seen}")
    missing = missing_marks((a, b), made, kept_aside=("tolve-",), grids=False)
    if missing:
        shortfalls.append("step 3, both closed and synced: in no tolve.ini or kept-aside tolve-*.ini: "
                          + "; ".join(missing) + f"\n{seen}")
    check(not shortfalls, "\n\n".join(shortfalls))


def save_failure(machines, artifacts):
    stem = os.path.join(artifacts, "mark_file_two_machines")
    for m in machines:
        if m.name != "A":  # the harness saves the first session's own
            for path in m.session.save_failure(f"{stem}.{m.name}"):
                print(f"saved {os.path.abspath(path)}", file=sys.stderr)
        if m.syncthing is not None:
            path = f"{stem}.syncthing-{m.name}.log"
            with open(path, "w") as f:
                f.write(m.syncthing.output())
            print(f"saved {os.path.abspath(path)}", file=sys.stderr)
        try:
            print(m.describe(), file=sys.stderr)
        except Exception as e:  # a lost X server
            print(f"machine {m.name}: {e}", file=sys.stderr)


def scenario(session_a):
    root = tempfile.gettempdir()  # the test's own folder, set by main()
    session_b = harness.Session(session_a.binary, window_manager=True)
    a = Machine("A", session_a, prepare_folder(root, "A", session_a.binary))
    b = Machine("B", session_b, prepare_folder(root, "B", session_a.binary))
    failed = True
    try:
        a.syncthing, b.syncthing = syncthing_support.started_pair(root, a.folder, b.folder)
        syncthing_support.wait_linked(a.syncthing, b.syncthing)
        a.start()
        b.start()
        run_machines(a, b)
        failed = False
    except BaseException:
        save_failure((a, b), session_a.artifacts)
        raise
    finally:
        try:
            session_b.close(keep_files=failed)
        finally:
            for m in (a, b):
                if m.syncthing is not None:
                    m.syncthing.stop()


def processes_left(root):
    """Processes still running that the test started: those carrying its mark in their
    environment or working in, or started from, its folder."""
    left = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        if int(pid) == os.getpid():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                environ = f.read().split(b"\0")
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmdline = f.read().replace(b"\0", b" ")
            places = [os.readlink(f"/proc/{pid}/cwd"), os.readlink(f"/proc/{pid}/exe")]
        except OSError:
            continue  # ended meanwhile, or a kernel thread
        inside = root + os.sep
        mine = (f"{RUN_MARK}={root}".encode() in environ or inside.encode() in cmdline
                or any(p == root or p.startswith(inside) for p in places))
        if mine:
            left.append((int(pid), cmdline.decode(errors="replace").strip()))
    return left


def main():
    root = tempfile.mkdtemp(prefix="tolve-e2e-two-machines-")
    # Everything the harness makes (program homes, fonts, openbox's folder) goes in there too,
    # and the X servers it starts carry the mark.
    tempfile.tempdir = root
    os.environ[RUN_MARK] = root
    status = 1
    try:
        status = harness.run(scenario, window_manager=True)
    finally:
        left = processes_left(root)
        for pid, _ in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if left:
            print("left running after the test:\n  " + "\n  ".join(f"{pid}: {cmd}" for pid, cmd in left),
                  file=sys.stderr)
            status = 1
        if status == 0:
            shutil.rmtree(root, ignore_errors=True)
        else:
            print(f"the test's folder is kept: {root}", file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
