#!/usr/bin/python3
"""All of the calendar's figures in one run, side by side in one table.

Runs the three benchmarks of a build: the start-up of tolve against the bare Qt window (under one
Xvfb), the month step and the wheel burst (offscreen, and on that Xvfb), and the mark file's
loads and save. The goals beside them are figures to read, not checks: nothing here fails on a
slow machine.

    bench/figures.py build            (or: cmake --build build --target figures)
"""

import argparse
import os
import platform
import re
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "startup"))
import startup_bench  # noqa: E402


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
    text = run([binary], env)
    return (find(r"^one month step .*: ([0-9.]+) ms$", text, "month step"),
            find(r"^wheel burst .* ([0-9.]+) steps per second$", text, "wheel burst"))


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build directory")
    parser.add_argument("--runs", type=int, default=15, help="measured start-ups of each program")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    binary = lambda *parts: os.path.join(build, *parts)  # noqa: E731
    tolve = binary("app", "tolve")
    bare = binary("bench", "startup", "bare_window")
    bench_navigation = binary("bench", "navigation", "bench_navigation")
    bench_mark_file = binary("bench", "store", "bench_mark_file")
    for path in (tolve, bare, bench_navigation, bench_mark_file):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is not built")

    session = startup_bench.harness.Session()
    try:
        started, bare_started = startup_bench.measure(tolve, bare, options.runs, session=session)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        step_offscreen, wheel_offscreen = navigation(bench_navigation, dict(env, QT_QPA_PLATFORM="offscreen"))
        step_x, wheel_x = navigation(bench_navigation,
                                     dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=session.xvfb.name))
    finally:
        session.close()

    # It ends with 1 when reading a file is plainly not linear; that is a figure too, told below.
    store = run([bench_mark_file], allowed=(0, 1))
    hundred = find(r"^load, 100 marks .*:\s+([0-9.]+) ms$", store, "100-mark load")
    million = find(r"^load, hand-made file of 1000000 lines:\s+([0-9.]+) ms", store, "million-line load")
    save_with_load = find(r"^save, 100 marks \(with its load\):\s+([0-9.]+) ms", store, "save")

    t, b = 1000 * statistics.median(started.times), 1000 * statistics.median(bare_started.times)
    m, n = statistics.median(started.rss) / 1024, statistics.median(bare_started.rss) / 1024
    rows = [
        ("start-up to first paint (ms, median)", f"{t:.1f}", f"{b:.1f}", f"{t / b:.2f}x", "within 1.25x"),
        ("idle memory, VmRSS (MiB, median)", f"{m:.1f}", f"{n:.1f}", f"{m - n:+.1f} MiB", "within +3 MiB"),
        ("one month step, offscreen (ms)", f"{step_offscreen:.2f}", "", "", "under 2 ms"),
        ("one month step, on Xvfb (ms)", f"{step_x:.2f}", "", "", "under 2 ms"),
        ("wheel burst, offscreen (steps/s)", f"{wheel_offscreen:.0f}", "", "", ""),
        ("wheel burst, on Xvfb (steps/s)", f"{wheel_x:.0f}", "", "", ""),
        ("load, 100-mark file (ms)", f"{hundred:.3f}", "", "", ""),
        ("load, million-line file (ms)", f"{million:.1f}", "", "", ""),
        ("save, 100 marks, with its load (ms)", f"{save_with_load:.3f}", "", "", ""),
    ]
    print(f"Machine: {machine()}")
    print(f"Start-up: {options.runs} runs of each, alternating, one Xvfb.")
    head = ("", "tolve", "bare window", "against it", "goal")
    widths = (38, 9, 12, 11, 14)
    print("  ".join(f"{h:{'<' if i == 0 else '>'}{w}}" for i, (h, w) in enumerate(zip(head, widths))))
    for row in rows:
        print("  ".join(f"{c:{'<' if i == 0 else '>'}{w}}" for i, (c, w) in enumerate(zip(row, widths))))
    for line in store.splitlines():
        if line.startswith("reading is not linear"):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
