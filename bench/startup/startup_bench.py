#!/usr/bin/python3
"""Start-up of tolve beside a bare Qt window of the same size, started alternately under one Xvfb.

Time to painted: from just before the program is started to the first moment its window is viewable
and shows its own pixels on screen (tolve: today's cell cyan and the last cell in its band colour;
the bare window: its flat grey at two corners). The pixels are polled about every half millisecond.
Resident memory: VmRSS once the window has handled two pings and its pixels have been still.
Both programs run with the same environment and the machine's real date (a faked clock makes
fontconfig distrust its caches and rescan every font, which would swamp the figures), each time
from a fresh folder but with one home for all runs, so per-user caches are warm as for a user's
second start.

    bench/startup/startup_bench.py --tolve build/app/tolve --bare build/bench/startup/bare_window
"""

import argparse
import datetime
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import harness  # noqa: E402

CELL_LEFTS = (32, 104, 176, 248, 320, 394, 466)


def today_cell_probe():
    """Today's cell is cyan; it sits at the grid's offset from its Monday, 14 to 48 days."""
    today = datetime.date.today()
    k = 7 * (today.day // 7) + today.isoweekday() + 13
    return (CELL_LEFTS[k % 7] + 4, 56 + 40 * (k // 7) + 4), (0, 255, 255)


class Program:
    def __init__(self, label, binary, title, probes):
        self.label, self.binary, self.title, self.probes = label, binary, title, probes
        self.times, self.rss = [], []


def programs(tolve, bare):
    return [
        Program("tolve", tolve, "  Tolve", [today_cell_probe()]),
        Program("bare window", bare, "Bare window",
                [((4, 4), (224, 224, 224)), ((567, 642), (224, 224, 224))]),
    ]


def painted(screen, program):
    """Polls until the program's window is viewable with its probe pixels; returns the Window."""
    windows = screen.find_windows(program.title)
    if not windows:
        return None
    window = windows[0]
    x, y, _, _ = window.geometry()
    for (px, py), colour in program.probes:
        if screen.pixel(x + px, y + py) != colour:
            return None
    return window


def one_run(session, program, timeout, home):
    app = session.start(program.binary, date=None, home=home)
    try:
        deadline = app.started + timeout
        while True:
            window = painted(session.screen, program)
            now = time.monotonic()
            if window is not None:
                break
            if not app.running():
                raise AssertionError(f"{program.label} ended with status {app.proc.returncode} "
                                     f"before its window was painted:\n{app.output()}")
            if now > deadline:
                raise harness.Timeout(f"{program.label} did not paint its window in {timeout:g} s")
            time.sleep(0.0005)
        elapsed = now - app.started
        window.idle()
        rss = app.rss_kib()
        window.request_close()
        status = app.wait_exit()
        if status != 0:
            raise AssertionError(f"{program.label} ended with status {status} after a close")
        return elapsed, rss
    finally:
        app.stop()
        session.apps.remove(app)


def measure(tolve, bare, runs, warmup=2, timeout=20, session=None):
    """Alternating runs of both programs; returns the two Programs with their times and memory.

    With a session given, the runs use its X server and leave it open."""
    progs = programs(os.path.abspath(tolve), os.path.abspath(bare))
    own_session = session is None
    if own_session:
        session = harness.Session()
    # One home for every run, as for a user starting the program again: per-user caches
    # (fontconfig's above all) are built by the warm-up runs, not on every measured start.
    home = tempfile.mkdtemp(prefix="startup-bench-home-")
    try:
        for round_ in range(warmup + runs):
            # Alternate which one goes first, so neither always finds the caches the other left.
            for program in (progs if round_ % 2 == 0 else progs[::-1]):
                elapsed, rss = one_run(session, program, timeout, home)
                if round_ >= warmup:
                    program.times.append(elapsed)
                    program.rss.append(rss)
    finally:
        if own_session:
            session.close()
        shutil.rmtree(home, ignore_errors=True)
    return progs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tolve", required=True, help="the built tolve")
    parser.add_argument("--bare", required=True, help="the built bare_window")
    parser.add_argument("--runs", type=int, default=30, help="measured runs of each program")
    parser.add_argument("--warmup", type=int, default=2, help="unmeasured runs of each first")
    parser.add_argument("--timeout", type=float, default=20, help="seconds one start may take")
    options = parser.parse_args()

    tolve, bare = measure(options.tolve, options.bare, options.runs, options.warmup, options.timeout)
    rows = [
        ("time to painted window, median (ms)", lambda p: 1000 * statistics.median(p.times)),
        ("  fastest (ms)", lambda p: 1000 * min(p.times)),
        ("  slowest (ms)", lambda p: 1000 * max(p.times)),
        ("resident memory when idle, median (MiB)", lambda p: statistics.median(p.rss) / 1024),
    ]
    print(f"{options.runs} runs of each, alternating, one Xvfb, today's date")
    print(f"{'':40} {tolve.label:>10} {bare.label:>12} {'ratio':>7}")
    for name, measure_ in rows:
        a, b = measure_(tolve), measure_(bare)
        print(f"{name:40} {a:10.1f} {b:12.1f} {a / b:7.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
