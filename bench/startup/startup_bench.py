#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of tolve beside other windows and calendars, started in turn under one Xvfb.

The programs: tolve, on an empty table and on a full one (100 marks with notes of 200
characters, every cell of its first grid marked), told side by side; a bare Qt window of the same size; the text floor (a window of that size
showing one line of text: what every Qt program that draws text pays for fontconfig, FreeType and
HarfBuzz); Qt's QCalendarWidget alone in a window; and, where installed, gsimplecal and
`yad --calendar`. Each round starts every program once, in an order that moves on by one every
round, so that a busy moment of the machine falls on all of them alike: compare the ratios of one
run, not figures of different runs.

First frame: from just before the exec to the last drawing of the program's first frame. A program
may draw in several passes, so every drawing on the screen is followed (the X Damage extension)
until the screen has been still for a quarter of a second; the time of the last drawing counts.
The time of the first drawing is given beside it: where the two differ, the program drew its first
frame in more than one pass (a repaint after the window took the focus, say).
Ratios: the ratio of the medians, and the paired ratio, tolve's start over the other program's in
the same round, as the median and the middle half of the rounds. The machine's speed drifts over a
run (a virtual machine's host, other work): a round's starts lie seconds apart, so the paired
ratio is the steadier of the two.
Memory, VmRSS and PSS, is read then. Bytes written to the X server: in a few further runs of each
program, through a counting relay between the program and the X server, up to the last drawing of
the first frame.

All run at the machine's real date (a faked clock makes fontconfig distrust its caches and rescan
every font, which would swamp the figures) with the machine's own fontconfig setup, and as a user
starts an installed program again: one home for all runs, so per-user caches are warm, and each
built program in a folder of its own, kept over all its runs. Its first (unmeasured) start leaves
there what a first start leaves, tolve its mark file, which the measured starts then read, as a
user's later starts do. The folder holds a hard link to the built program, not a copy: the start of
a file just written waits on its pages while they go out to the disk, the longer the larger the
file (tolve built with debug information is some 16 MB, the text floor 0.6 MB), where an installed
program is read from memory. No session bus: a desktop's would let the GTK programs and Qt's
accessibility start services of their own, which the runs could not stop; without one nothing
outlives a run.

    bench/startup/startup_bench.py build [--also "label=path/to/tolve"]...
"""

import argparse
import array
import os
import select
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import harness  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib.ext import damage  # noqa: E402

QUIET = 0.25  # seconds without drawing that end the first frame
# tolve on a full table: 100 marks with notes of 200 characters, every cell of its first grid
# marked; the plain "tolve" starts on an empty one.
FULL_TABLE = "tolve, full"
ENVIRONMENT = {"DBUS_SESSION_BUS_ADDRESS": "disabled:"}


class Program:
    def __init__(self, label, argv, own_folder, marks=None):
        # own_folder: a built program, started from a folder of its own (see install); else an
        # installed one, started where it is. marks: a program that writes the mark file put
        # beside it in that folder before its first start.
        self.label, self.argv, self.own_folder, self.marks = label, argv, own_folder, marks
        self.placed = None  # the program in its own folder, while a measurement runs
        self.frames, self.first_drawings, self.rss, self.pss, self.x_bytes = [], [], [], [], []

    def median(self, name):
        values = getattr(self, name)
        return statistics.median(values) if values else None


def paired(tolve, other):
    """(median, lower quartile, upper quartile) of tolve's first frame over the other program's,
    round by round: every program starts once in each round, so the nth starts share a round."""
    ratios = [mine / theirs for mine, theirs in zip(tolve.frames, other.frames)]
    if len(ratios) < 2:
        return (ratios[0],) * 3 if ratios else (None,) * 3
    lower, _, upper = statistics.quantiles(ratios, n=4)
    return statistics.median(ratios), lower, upper


def programs(build, also=()):
    def built(*parts):
        path = os.path.join(build, *parts)
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is not built")
        return path

    found = [
        Program("tolve", [built("app", "tolve")], True),
        Program(FULL_TABLE, [built("app", "tolve")], True, built("bench", "startup", "full_table")),
        Program("text floor", [built("bench", "startup", "text_floor")], True),
        Program("bare window", [built("bench", "startup", "bare_window")], True),
        Program("QCalendarWidget", [built("bench", "startup", "calendar_widget")], True),
    ]
    for label, argv in (("gsimplecal", ["gsimplecal"]), ("yad --calendar", ["yad", "--calendar"])):
        path = shutil.which(argv[0])
        if path:
            found.append(Program(label, [path, *argv[1:]], False))
    for item in also:
        label, _, path = item.partition("=")
        if not path or not os.access(path, os.X_OK):
            raise SystemExit(f"--also wants label=program, not {item!r}")
        found.insert(1, Program(label, [os.path.abspath(path)], True))
    return found


class FirstFrame:
    """Follows the screen's drawing from a program's start to the end of its first frame."""

    def __init__(self, screen):
        self.screen = screen
        self.d = screen.d
        screen.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.d.damage_query_version()  # the server refuses Damage requests before this
        self.damage = screen.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_notify = self.d.extension_event.DamageNotify
        self.d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def follow(self, app, label, timeout):
        """(window, monotonic times of the first and the last drawing); drawing counts once a
        window is mapped."""
        window = None
        first = last = None
        deadline = app.started + timeout
        while True:
            now = time.monotonic()
            if last is not None and now - last >= QUIET:
                return window, first, last
            if now > deadline:
                raise harness.Timeout(f"{label} did not finish its first frame in {timeout:g} s")
            if not app.running():
                raise AssertionError(f"{label} ended with status {app.proc.returncode} "
                                     f"before its first frame:\n{app.output()}")
            wait = QUIET - (now - last) if last is not None else 0.05
            select.select([self.d.fileno()], [], [], max(wait, 0.001))
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == X.MapNotify and not event.override and window is None:
                    window = harness.Window(self.screen, event.window)
                elif event.type == self.damage_notify and window is not None:
                    last = time.monotonic()
                    if first is None:
                        first = last


def memory_kib(pid):
    """(VmRSS, PSS) in KiB."""
    rss = pss = None
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                pss = int(line.split()[1])
    return rss, pss


class XRelay:
    """A display of its own that relays to the X server and counts what programs write to it.

    It listens on the abstract socket that Xlib and XCB try first on Linux, so nothing is created
    in /tmp/.X11-unix; the lock file of its display number keeps X servers off that number while
    it runs. File descriptors passed along (shared memory) are relayed too."""

    def __init__(self, server_display):
        self.server = f"/tmp/.X11-unix/X{server_display.lstrip(':')}"
        self.writes = []  # (monotonic time, bytes) of every client write
        self.lock = threading.Lock()
        self.listener, self.lock_file, number = None, None, None
        for number in range(740, 800):
            lock_file = f"/tmp/.X{number}-lock"
            try:
                fd = os.open(lock_file, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(fd, f"{os.getpid():10d}\n".encode())
            os.close(fd)
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                listener.bind(f"\0/tmp/.X11-unix/X{number}")
            except OSError:
                listener.close()
                os.unlink(lock_file)
                continue
            self.listener, self.lock_file = listener, lock_file
            break
        if self.listener is None:
            raise RuntimeError("no free display number for the X relay")
        self.name = f":{number}"
        self.listener.listen(8)
        self.running = True
        self.threads = [threading.Thread(target=self._accept, daemon=True)]
        self.threads[0].start()

    def _accept(self):
        while self.running:
            ready, _, _ = select.select([self.listener], [], [], 0.1)
            if not ready:
                continue
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.server)
            for source, target, counted in ((client, server, True), (server, client, False)):
                thread = threading.Thread(target=self._pump, args=(source, target, counted), daemon=True)
                thread.start()

    def _pump(self, source, target, counted):
        fd_size = socket.CMSG_LEN(64 * array.array("i").itemsize)
        try:
            while True:
                data, ancillary, _, _ = source.recvmsg(1 << 16, fd_size)
                if not data:
                    break
                if counted:
                    with self.lock:
                        self.writes.append((time.monotonic(), len(data)))
                fds = array.array("i")
                for level, kind, payload in ancillary:
                    if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                        fds.frombytes(payload[:len(payload) - len(payload) % fds.itemsize])
                if fds:
                    target.sendmsg([data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, fds)])
                    for fd in fds:
                        os.close(fd)
                else:
                    target.sendall(data)
        except OSError:
            pass
        finally:
            for s in (source, target):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def written_since(self, start, until):
        with self.lock:
            return sum(n for t, n in self.writes if start <= t <= until)

    def close(self):
        self.running = False
        self.threads[0].join()
        self.listener.close()
        os.unlink(self.lock_file)


def start(program, display, home):
    return harness.App(program.placed or program.argv[0], display, date=None, home=home, copy=False,
                       args=program.argv[1:], env=ENVIRONMENT)


def install(progs, places):
    """Gives every built program a folder of its own under places, with a hard link to it
    where the file system allows one, else a copy, and starts it from there."""
    for program in progs:
        if not program.own_folder:
            continue
        folder = tempfile.mkdtemp(prefix=f"{program.label.replace(' ', '-')}-", dir=places)
        program.placed = os.path.join(folder, os.path.basename(program.argv[0]))
        try:
            os.link(program.argv[0], program.placed)
        except OSError:
            shutil.copy2(program.argv[0], program.placed)
        if program.marks:
            subprocess.run([program.marks, os.path.join(folder, "tolve.ini")], check=True)


def one_run(session, frames, program, home, timeout, display=None):
    """(first frame in s, its first drawing in s, start time, time of the last drawing, VmRSS, PSS)
    of one start."""
    frames.drain()
    app = start(program, display or session.xvfb.name, home)
    try:
        window, first, last = frames.follow(app, program.label, timeout)
        rss, pss = memory_kib(app.pid)
        window.request_close()
        try:
            app.wait_exit(5)
        except harness.Timeout:
            pass  # stopped below; only the start counts here
        return last - app.started, first - app.started, app.started, last, rss, pss
    finally:
        app.stop()


def measure(progs, runs, warmup=2, byte_runs=3, timeout=20, session=None):
    """Interleaved runs of every program; fills in their figures. With a session given, the
    runs use its X server and leave it open."""
    own_session = session is None
    if own_session:
        session = harness.Session(private_fonts=False)
    # One home for every run, as for a user starting the program again: per-user caches
    # are built by the warm-up runs, not on every measured start.
    home = tempfile.mkdtemp(prefix="startup-bench-home-")
    places = tempfile.mkdtemp(prefix="startup-bench-programs-")
    relay = None
    try:
        install(progs, places)
        frames = FirstFrame(session.screen)
        for round_ in range(warmup + runs):
            shift = round_ % len(progs)
            for program in progs[shift:] + progs[:shift]:
                frame, first, _, _, rss, pss = one_run(session, frames, program, home, timeout)
                if round_ >= warmup:
                    program.frames.append(frame)
                    program.first_drawings.append(first)
                    program.rss.append(rss)
                    program.pss.append(pss)
        relay = XRelay(session.xvfb.name)
        for _ in range(byte_runs):
            for program in progs:
                _, _, started, last, _, _ = one_run(session, frames, program, home, timeout, relay.name)
                program.x_bytes.append(relay.written_since(started, last))
    finally:
        if relay is not None:
            relay.close()
        if own_session:
            session.close()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(places, ignore_errors=True)
        for program in progs:
            program.placed = None
    return progs


def report(progs, runs):
    floor = next(p for p in progs if p.label == "text floor")
    tolve = progs[0]
    lines = [f"{runs} starts of each, interleaved, under one Xvfb, at today's date; "
             f"bytes to the X server from {len(tolve.x_bytes)} further starts",
             f"{'':16} {'first frame':>11} {'x floor':>8} {'tolve x':>8} {'paired':>17} {'1st drawn':>9} "
             f"{'VmRSS':>8} {'PSS':>8} {'- floor':>8} {'X bytes':>9}",
             f"{'':16} {'(ms)':>11} {'':>8} {'':>8} {'(middle half)':>17} {'(ms)':>9} {'(MiB)':>8} "
             f"{'(MiB)':>8} {'(MiB)':>8} {'(KB)':>9}"]
    for p in progs:
        frame = 1000 * p.median("frames")
        ratio, lower, upper = paired(tolve, p)
        lines.append(
            f"{p.label:16} {frame:11.1f} {p.median('frames') / floor.median('frames'):8.2f} "
            f"{tolve.median('frames') / p.median('frames'):8.2f} "
            f"{f'{ratio:.2f} ({lower:.2f}-{upper:.2f})':>17} {1000 * p.median('first_drawings'):9.1f} "
            f"{p.median('rss') / 1024:8.1f} "
            f"{p.median('pss') / 1024:8.1f} {(p.median('rss') - floor.median('rss')) / 1024:+8.1f} "
            f"{p.median('x_bytes') / 1000:9.1f}")
    lines.append("x floor: its median first frame over the text floor's; tolve x: tolve's over "
                 "its; paired: tolve's over its round by round; 1st drawn: its first drawing; "
                 "- floor: VmRSS less the text floor's")
    full = next((p for p in progs if p.label == FULL_TABLE), None)
    if full is not None:
        lines.append(full_against_empty(full, tolve))
    return "\n".join(lines)


def full_against_empty(full, empty):
    """The full table's start beside the empty one's, of the same run."""
    ratio, lower, upper = paired(full, empty)
    return (f"full table against the empty one: first frame {1000 * full.median('frames'):.1f} against "
            f"{1000 * empty.median('frames'):.1f} ms, paired {ratio:.2f}x ({lower:.2f}-{upper:.2f}); "
            f"VmRSS {(full.median('rss') - empty.median('rss')) / 1024:+.2f} MiB, "
            f"PSS {(full.median('pss') - empty.median('pss')) / 1024:+.2f} MiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build directory")
    # A start's first frame moves by a tenth either way on a shared machine; the median of 60
    # rounds' ratios is good to about 2%, of 25 to about 4%.
    parser.add_argument("--runs", type=int, default=60, help="measured starts of each program")
    parser.add_argument("--warmup", type=int, default=2, help="unmeasured starts of each first")
    parser.add_argument("--byte-runs", type=int, default=3, help="starts of each through the relay")
    parser.add_argument("--timeout", type=float, default=20, help="seconds one start may take")
    parser.add_argument("--also", action="append", default=[], metavar="LABEL=PROGRAM",
                        help="another build of tolve to start beside it, such as an older one")
    options = parser.parse_args()

    progs = programs(os.path.abspath(options.build), options.also)
    measure(progs, options.runs, options.warmup, options.byte_runs, options.timeout)
    print(report(progs, options.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
