#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""All of the calendar's figures in one run, side by side in one table.

Runs the benchmarks of a build: the start-up of tolve beside the text floor, a bare Qt window,
QCalendarWidget and, where installed, gsimplecal and yad (interleaved under one Xvfb); the month
step beside QCalendarWidget's and the wheel burst (offscreen, and on that Xvfb); the mark file's
loads and save; a long note; and a changed mark file taken in while the calendar runs
(offscreen). The goals beside them are figures to read, not checks: nothing here fails on a slow
machine. Other work on the machine moves every figure; the ratios within one run
are what to compare.

    bench/figures.py build            (or: cmake --build build --target figures)
"""

import argparse
import os
import platform
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "startup"))
import startup_bench  # noqa: E402

MIB = 1024  # KiB


def run(command, env=None, allowed=(0,)):
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=600)
    if done.returncode not in allowed:
        raise SystemExit(f"{command[0]} ended with status {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def find(pattern, text, what):
    match = re.search(pattern, text, re.MULTILINE)
    if match is None:
        raise SystemExit(f"no {what} in the benchmark's output:\n{text}")
    return float(match.group(1))


def navigation(binary, env):
    """(tolve's month step, QCalendarWidget's, wheel steps per second, steps of the burst)."""
    text = run([binary], env)
    return (find(r"^one month step, .*: ([0-9.]+) ms", text, "month step"),
            find(r"^QCalendarWidget next month, .*: ([0-9.]+) ms", text, "QCalendarWidget step"),
            find(r"^wheel burst .* ([0-9.]+) steps per second$", text, "wheel burst"),
            text)


def take_in(text):
    """{row name: (half the days changed, one day changed)} of the changed-file benchmark, in ms."""
    figures = {}
    for row, pattern in (("take in", r"^take in, {}, median of \d+: ([0-9.]+) ms"),
                         ("grid", r"^repaint, {}, grid, median of \d+: ([0-9.]+) ms"),
                         ("list", r"^repaint, {}, grid and list, median of \d+: ([0-9.]+) ms"),
                         ("whole", r"^rename to repainted grid, {}, median of \d+: ([0-9.]+) ms")):
        figures[row] = tuple(find(pattern.format(re.escape(change)), text, f"{row} of {change}")
                             for change in ("half the days", "one day"))
    return figures


def machine():
    model = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} threads, {platform.system()} {platform.release()}"


def startup_rows(progs):
    by_label = {p.label: p for p in progs}
    tolve, floor = by_label["tolve"], by_label["text floor"]
    frame = lambda p: 1000 * p.median("frames")  # noqa: E731

    def against(peer):
        # Round by round, with the middle half of the rounds: the machine's speed drifts
        # over a run, and the starts of one round lie seconds apart.
        ratio, lower, upper = startup_bench.paired(tolve, peer)
        return f"{ratio:.2f}x ({lower:.2f}-{upper:.2f})"

    rows = [("first frame, to its last drawing (ms, median)", f"{frame(tolve):.1f}",
             f"{frame(floor):.1f}", against(floor), "within 1.05x")]
    for label in ("QCalendarWidget", "gsimplecal", "yad --calendar"):
        if label in by_label:
            peer = by_label[label]
            rows.append((f"  {label} (ms)", "", f"{frame(peer):.1f}", against(peer), "at most 0.85x"))
    full = by_label[startup_bench.FULL_TABLE]
    ratio, lower, upper = startup_bench.paired(full, tolve)
    rows.append(("  full table (ms; beside: the empty one)", f"{frame(full):.1f}", f"{frame(tolve):.1f}",
                 f"{ratio:.2f}x ({lower:.2f}-{upper:.2f})", "within 1.05x"))
    rss = tolve.median("rss") / MIB, floor.median("rss") / MIB
    pss = tolve.median("pss") / MIB, floor.median("pss") / MIB
    rows += [
        ("idle memory, VmRSS (MiB, median)", f"{rss[0]:.1f}", f"{rss[1]:.1f}", f"{rss[0] - rss[1]:+.1f} MiB",
         "within +1.5 MiB"),
        ("idle memory, PSS (MiB, median)", f"{pss[0]:.1f}", f"{pss[1]:.1f}", f"{pss[0] - pss[1]:+.1f} MiB", ""),
        ("  full table, VmRSS (MiB; beside: the empty one)", f"{full.median('rss') / MIB:.1f}", f"{rss[0]:.1f}",
         f"{full.median('rss') / MIB - rss[0]:+.2f} MiB", "within +0.3 MiB"),
        ("written to the X server by the first frame (KB)", f"{tolve.median('x_bytes') / 1000:.1f}",
         f"{floor.median('x_bytes') / 1000:.1f}", "", "at most 100 KB"),
    ]
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build directory")
    # A start's first frame moves by a tenth either way on a shared machine; the median of 60
    # rounds' ratios is good to about 2%, of 25 to about 4%.
    parser.add_argument("--runs", type=int, default=60, help="measured start-ups of each program")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    bench_navigation = os.path.join(build, "bench", "navigation", "bench_navigation")
    bench_mark_file = os.path.join(build, "bench", "store", "bench_mark_file")
    bench_long_note = os.path.join(build, "bench", "notes", "bench_long_note")
    bench_take_in = os.path.join(build, "bench", "store", "bench_take_in")
    for path in (bench_navigation, bench_mark_file, bench_long_note, bench_take_in):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is not built")
    progs = startup_bench.programs(build)

    session = startup_bench.harness.Session(private_fonts=False)
    try:
        startup_bench.measure(progs, options.runs, session=session)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(startup_bench.ENVIRONMENT)
        offscreen = navigation(bench_navigation, dict(env, QT_QPA_PLATFORM="offscreen"))
        on_x = navigation(bench_navigation, dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=session.xvfb.name))
        long_note = run([bench_long_note], dict(env, QT_QPA_PLATFORM="offscreen"))
        changed_file = run([bench_take_in], dict(env, QT_QPA_PLATFORM="offscreen"))
    finally:
        session.close()

    # It ends with 1 when reading a file is plainly not linear; that is a figure too, told below.
    store = run([bench_mark_file], allowed=(0, 1))
    hundred = find(r"^load, 100 marks .*:\s+([0-9.]+) ms$", store, "100-mark load")
    million = find(r"^load, hand-made file of 1000000 lines:\s+([0-9.]+) ms", store, "million-line load")
    save_with_load = find(r"^save, 100 marks \(with its load\):\s+([0-9.]+) ms", store, "save")

    rows = startup_rows(progs)
    for where, (step, peer, wheel, _) in (("offscreen", offscreen), ("on Xvfb", on_x)):
        rows.append((f"one month step, {where} (ms; beside: QCalendarWidget)", f"{step:.2f}", f"{peer:.2f}",
                     f"{step / peer:.2f}x", "at most 0.60x"))
    for where, (_, _, wheel, text) in (("offscreen", offscreen), ("on Xvfb", on_x)):
        steps = re.search(r"^wheel burst of (\d+) notches: (\d+) steps", text, re.MULTILINE)
        rows.append((f"wheel burst of {steps.group(1)}, {where} (steps/s)", f"{wheel:.0f}", "", "",
                     f"{steps.group(2)} of {steps.group(1)} steps"))
    rows += [
        ("load, 100-mark file (ms)", f"{hundred:.3f}", "", "", ""),
        ("load, million-line file (ms)", f"{million:.1f}", "", "", ""),
        ("save, 100 marks, with its load (ms)", f"{save_with_load:.3f}", "", "", ""),
    ]
    for label, pattern in (("note dialog", r"^note dialog, open to painted: ([0-9.]+) ms"),
                           ("tooltip", r"^tooltip, hover to painted: ([0-9.]+) ms"),
                           ("All  Dates", r"^All Dates, open to painted: ([0-9.]+) ms")):
        rows.append((f"10 MB note, {label}, offscreen (ms)", f"{find(pattern, long_note, label):.2f}", "", "",
                     "under 100 ms"))
    taken = take_in(changed_file)
    for key, label in (("take in", "changed file: half the days (ms; beside: one day)"),
                       ("grid", "  its repaint, the grid, offscreen (ms)"),
                       ("list", "  its repaint, grid and list, offscreen (ms)"),
                       ("whole", "  rename to repainted grid, no settle (ms)")):
        half, one = taken[key]
        rows.append((label, f"{half:.3f}", f"{one:.3f}", f"{half / one:.2f}x" if one > 0 else "", ""))
    print(f"Machine: {machine()}")
    print(f"Start-up: {options.runs} starts of each, interleaved, one Xvfb; beside: the text floor "
          "unless the row names another program; a first frame against another is the median of "
          "the rounds' ratios, with their middle half.")
    head = ("", "tolve", "beside", "against it", "goal")
    widths = (52, 8, 8, 19, 18)
    print("  ".join(f"{h:{'<' if i == 0 else '>'}{w}}" for i, (h, w) in enumerate(zip(head, widths))))
    for row in rows:
        print("  ".join(f"{c:{'<' if i == 0 else '>'}{w}}" for i, (c, w) in enumerate(zip(row, widths))))
    for line in store.splitlines():
        if line.startswith("reading is not linear"):
            print(line)
    settle = re.search(r"the settle of (\d+) ms left out", changed_file)
    print(f"A changed file: a sync renames another version over a full table of 100 marks, every cell of the "
          f"grid marked; half the days: {int(find(r'^half the days: ([0-9]+) of', changed_file, 'days taken'))} days "
          f"taken from it, with conflicts; the rename to the repainted grid leaves out the watch's wait of "
          f"{settle.group(1)} ms for the folder to settle.")
    print()
    print(startup_bench.report(progs, options.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
