#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Windows program of the build under Wine, in the build's own prefix: CTest's emulator
for the cross build, so every test, and GoogleTest's listing of the cases, runs this way.

    wine_run.py --wine-dir DIR [--dll-dir DIR]... [--display] -- PROGRAM [ARGUMENTS]...

The program's DLLs are found in the --dll-dir folders (Qt's, the compiler's runtime). No display
is passed on: the tests draw on Qt's offscreen platform. The exit status is the program's.
One wineserver serves the programs that follow each other closely; the test windows.wine_ended
ends it and every Wine process of the prefix after the last test (`wineserver -k`).

With TOLVE_WINE_USER=NAME in the environment, a test run as root runs its program as that
account instead, in a prefix of the account's own (root writes read-only files and enters any
folder, a normal user does not, and Wine refuses a normal user more than root: the mark file's
tests run both ways). Run by a normal user, such a test is skipped with status 77: its program
runs as a normal user already.

With --display the program shows real windows instead (Qt's Windows platform): Wine draws them
only on the display its server started on, so such a program runs in a fresh copy of the prefix
with a server of its own, on an Xvfb of its own, both ended when it ends.
"""

import argparse
import contextlib
import os
import select
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_prefix  # noqa: E402


PERSISTENCE = 10  # seconds


def _die_with_parent():
    # A test killed at its timeout takes its program with it.
    PR_SET_PDEATHSIG = 1
    import ctypes
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


@contextlib.contextmanager
def virtual_display(timeout=30):
    """An Xvfb on a display it chooses itself (-displayfd), so that parallel tests never
    collide; yields the display's name."""
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
    finally:
        os.close(write_end)
    try:
        number = b""
        deadline = time.monotonic() + timeout
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise RuntimeError(f"Xvfb reported no display within {timeout} s")
            data = os.read(read_end, 16)
            if not data:
                raise RuntimeError("Xvfb ended before it reported its display")
            number += data
        yield ":" + number.decode().strip()
    finally:
        os.close(read_end)
        server.terminate()
        server.wait()


SKIPPED = 77


def run(command, env, as_user=lambda command: command):
    # Now and then (a few in a thousand starts, more on a busy machine) Wine fails to start a
    # program at all: status 1 and not one byte of output. A program of the tests always says
    # something, so only such a start is made once more.
    for attempt in (1, 2):
        done = subprocess.run(as_user(["wine", *command]), env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              preexec_fn=_die_with_parent)
        sys.stdout.buffer.write(done.stdout)
        sys.stdout.flush()
        if done.returncode == 0 or done.stdout or attempt == 2:
            return done.returncode
        print(f"wine_run.py: Wine ended {command[0]} with status {done.returncode} before it "
              f"said anything; starting it once more", file=sys.stderr, flush=True)


def for_windows_program(env, dll_dirs):
    # Wine hands no QT_ variable of Linux on to a Windows program, only one named WINEQT_...
    # (a test's QT_QPA_PLATFORM with its offscreen screen, say).
    env.update({"WINE" + name: value for name, value in env.items() if name.startswith("QT_")})
    env["WINEPATH"] = ";".join(wine_prefix.windows_path(d) for d in dll_dirs)
    return env


def start_server_quietly(env, as_user=lambda command: command):
    # A wineserver, and Wine's own processes, started by the program itself would keep its
    # output open until they end, and CTest would wait for them: they are started apart, with
    # no output. The server stays a few seconds after the last program, so that the next one
    # finds it.
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    if subprocess.run(as_user(["wineserver", f"-p{PERSISTENCE}"]), env=env, **quiet).returncode == 0:
        subprocess.run(as_user(["wine", "cmd", "/c", "exit"]), env=env, **quiet)


def run_on_display(folder, command, dll_dirs):
    with virtual_display() as display:
        # Its Wine processes end before its display does.
        clone = wine_prefix.Clone(folder)
        try:
            env = for_windows_program(clone.environment(display=display), dll_dirs)
            start_server_quietly(env)
            return run(command, env)
        finally:
            clone.remove()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wine-dir", required=True)
    parser.add_argument("--dll-dir", action="append", default=[])
    parser.add_argument("--display", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no program to run")

    folder = wine_prefix.WineFolder(options.wine_dir)
    user = os.environ.get("TOLVE_WINE_USER")
    if user:
        if os.geteuid() != 0:
            print(f"wine_run.py: run by a normal user already, not as {user}", flush=True)
            return SKIPPED
        if options.display:
            parser.error("TOLVE_WINE_USER and --display together are not supported")
        prefix = wine_prefix.UserPrefix(folder, user)
        prefix.ensure(options.dll_dir)
        env = for_windows_program(prefix.environment(), [prefix.dlls])
        start_server_quietly(env, prefix.as_user)
        return run(command, env, prefix.as_user)
    folder.ensure()
    if options.display:
        return run_on_display(folder, command, options.dll_dir)
    env = for_windows_program(folder.environment(), options.dll_dir)
    # The last test, windows.wine_ended, ends the shared server.
    start_server_quietly(env)
    return run(command, env)


if __name__ == "__main__":
    sys.exit(main())
