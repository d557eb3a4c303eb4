#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Windows program of the build under Wine, in the build's own prefix: CTest's emulator
for the cross build, so every test, and GoogleTest's listing of the cases, runs this way.

    wine_run.py --wine-dir DIR [--dll-dir DIR]... -- PROGRAM [ARGUMENTS]...

The program's DLLs are found in the --dll-dir folders (Qt's, the compiler's runtime). No display
is passed on: the tests draw on Qt's offscreen platform. The exit status is the program's.
One wineserver serves the programs that follow each other closely; the test windows.wine_ended
ends it and every Wine process of the prefix after the last test (`wineserver -k`).
"""

import argparse
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_prefix  # noqa: E402


PERSISTENCE = 10  # seconds


def _die_with_parent():
    # A test killed at its timeout takes its program with it.
    PR_SET_PDEATHSIG = 1
    import ctypes
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wine-dir", required=True)
    parser.add_argument("--dll-dir", action="append", default=[])
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no program to run")

    folder = wine_prefix.WineFolder(options.wine_dir)
    folder.ensure()
    env = folder.environment()
    # Wine hands no QT_ variable of Linux on to a Windows program, only one named WINEQT_...
    # (a test's QT_QPA_PLATFORM with its offscreen screen, say).
    env.update({"WINE" + name: value for name, value in env.items() if name.startswith("QT_")})
    env["WINEPATH"] = ";".join(wine_prefix.windows_path(d) for d in options.dll_dir)
    # A wineserver, and Wine's own processes, started by the program itself would keep its
    # output open until they end, and CTest would wait for them: the first run of a series
    # starts them apart, with no output. The server stays a few seconds after the last program,
    # so that the next one finds it, and the last test ends it.
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    if subprocess.run(["wineserver", f"-p{PERSISTENCE}"], env=env, **quiet).returncode == 0:
        subprocess.run(["wine", "cmd", "/c", "exit"], env=env, **quiet)
    # Now and then (a few in a thousand starts, more on a busy machine) Wine fails to start a
    # program at all: status 1 and not one byte of output. A program of the tests always says
    # something, so only such a start is made once more.
    for attempt in (1, 2):
        done = subprocess.run(["wine", *command], env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              preexec_fn=_die_with_parent)
        sys.stdout.buffer.write(done.stdout)
        sys.stdout.flush()
        if done.returncode == 0 or done.stdout or attempt == 2:
            return done.returncode
        print(f"wine_run.py: Wine ended {command[0]} with status {done.returncode} before it "
              f"said anything; starting it once more", file=sys.stderr, flush=True)


if __name__ == "__main__":
    sys.exit(main())
