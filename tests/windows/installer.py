#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, today being 1 August 2019.

    installer.py Tolve-<version>-setup.exe --wine-dir <build>/wine [--artifacts DIR] [--timeout S]

Run silently (/S), it puts tolve.exe with its DLLs and plugins into Program Files\\Tolve, with an
uninstaller, a Start menu entry and an entry in the list of installed programs that gives their
size. Both the installer and the program declare themselves DPI aware, the program per monitor.
Started through its Start menu entry by a user who may not write the program's folder, the
calendar keeps its marks in %APPDATA%\\Tolve\\tolve.ini, read-only between writes, and puts
nothing beside itself. The silent uninstaller removes the program, its uninstaller, its entries
and its registry keys, and leaves every mark: the per-user file and a tolve.ini beside the
program.

Wine does not enforce Windows' permissions: the installed folder is made unwritable at the Unix
level instead. Root writes it all the same, so run as root the whole test runs as the account
nobody, in a fresh prefix of that account's own."""

import datetime
import glob
import os
import re
import shutil
import stat
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE, START_TIME, cell_centre, cell_of  # noqa: E402
from mark_file_support import HEADER, read, read_only  # noqa: E402

DAY = datetime.date(2019, 8, 5)
MARKS = HEADER + f"marked1={DAY:%Y%m%d} \r\n".encode()
BESIDE = HEADER + b"marked3=20190806 kept beside the program\r\n"


def wine(session, *command, timeout=120):
    done = subprocess.run(session.wine.as_user(["wine", *command]), env=session.wine.environment(),
                          stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=timeout)
    check(done.returncode == 0, f"wine {' '.join(command)} ended with status {done.returncode}:\n"
                                f"{done.stdout}{done.stderr}")


def listing(folder):
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, folders, names in os.walk(folder) for name in folders + names)


def registry_keys(session):
    """The machine's registry keys as Wine keeps them (system.reg, written out when the prefix's
    server ends): each key's name, lower-cased, with its values' lines."""
    keys = {}
    current = None
    with open(os.path.join(session.wine.prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                current = keys.setdefault(line[1:line.index("]")].replace("\\\\", "\\").lower(), [])
            elif current is not None and line.startswith('"'):
                current.append(line)
    return keys


UNINSTALL_KEY = "software\\microsoft\\windows\\currentversion\\uninstall\\tolve"
VENDOR_KEY = "software\\the tolve developers"


def estimated_size_kib(values):
    for line in values:
        if line.startswith('"EstimatedSize"=dword:'):
            return int(line.split(":", 1)[1], 16)
    return None


def folder_size_kib(folder):
    return sum(os.path.getsize(os.path.join(parent, name))
               for parent, _, names in os.walk(folder) for name in names) // 1024


def start_menu_entries(session):
    return glob.glob(session.wine.drive_c("**", "Start Menu", "Programs", "Tolve*"), recursive=True)


def per_user_files(session):
    return glob.glob(session.wine.drive_c("users", "*", "AppData", "Roaming", "Tolve", "tolve.ini"))


def install(session, installer):
    # The installer, copied where the prefix's account may read it.
    setup = os.path.join(session.wine.folder, os.path.basename(installer))
    shutil.copy(installer, setup)
    os.chmod(setup, 0o644)
    wine(session, session.wine.windows_path(setup), "/S")
    session.wine.wait()
    folder = session.wine.drive_c("Program Files", "Tolve")
    check(os.path.isfile(os.path.join(folder, "tolve.exe")),
          f"no Program Files\\Tolve\\tolve.exe after a silent install; drive C: holds "
          f"{os.listdir(session.wine.drive_c())}")
    files = listing(folder)
    for needed in ("Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", os.path.join("platforms", "qwindows.dll"),
                   "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "Uninstall.exe"):
        check(needed in files, f"the installed folder lacks {needed}: {files}")
    check(start_menu_entries(session), "the install made no Start menu entry")
    values = registry_keys(session).get(UNINSTALL_KEY)
    check(values is not None, "the install made no entry in the list of installed programs")
    size, measured = estimated_size_kib(values), folder_size_kib(folder)
    check(size is not None and measured // 2 <= size <= measured * 2,
          f"the entry of the installed programs gives the size {size} KiB, the folder holds "
          f"{measured} KiB: {values}")
    # Declared in the manifests, which the shell reads before either program runs.
    with open(installer, "rb") as f:
        check(re.search(rb"<dpiAware[^>]*>true</dpiAware>", f.read()),
              "the installer's manifest declares no DPI awareness")
    with open(os.path.join(folder, "tolve.exe"), "rb") as f:
        check(re.search(rb"<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>", f.read()),
              "tolve.exe's manifest declares no per-monitor DPI awareness")
    return folder


def shortcut_target(path):
    """The local path a shortcut (.lnk) leads to, as Windows resolves it: its link information's
    base path and common suffix."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:4] == b"\x4c\0\0\0", f"{path} is no shortcut")
    flags, = struct.unpack_from("<I", data, 0x14)
    at = 0x4C
    if flags & 0x1:  # a list of shell items before the link information
        at += 2 + struct.unpack_from("<H", data, at)[0]
    check(flags & 0x2, f"{path} holds no link information")
    _, _, info_flags, _, base_at, _, suffix_at = struct.unpack_from("<7I", data, at)
    check(info_flags & 0x1, f"{path} leads to no local path")

    def text(offset):
        end = data.index(b"\0", at + offset)
        return data[at + offset:end].decode("latin-1")
    return text(base_at) + text(suffix_at)


def start_menu_program(session):
    """The program the Start menu entry starts, as a path of this machine."""
    entries = glob.glob(session.wine.drive_c("**", "Start Menu", "Programs", "Tolve", "Tolve.lnk"),
                        recursive=True)
    check(len(entries) == 1, f"the Start menu entries are {start_menu_entries(session)}")
    target = shortcut_target(entries[0])
    check(target[:3].upper() == "C:\\", f"the Start menu entry leads to {target}")
    path = session.wine.drive_c(*target[3:].split("\\"))
    check(os.path.isfile(path), f"the Start menu entry leads to {target}, which does not exist")
    return path


def run_installed(session, folder):
    """A start through the Start menu entry by a user who may not write the program's folder:
    the marks go to %APPDATA%."""
    mode = os.stat(folder).st_mode
    os.chmod(folder, mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    try:
        app = session.start(start_menu_program(session), copy=False, date=START_TIME,
                            user=session.wine.user, home=session.wine.home)
        window = session.screen.wait_for_window(MAIN_TITLE, app=app, timeout=30)
        window.focus()
        window.idle()
        window.click(*cell_centre(cell_of(DAY)))
        window.idle()
        window.request_close()
        status = app.wait_exit(30)
        check(status == 0, f"the installed program ended with status {status}\n{app.output()}")
    finally:
        os.chmod(folder, mode)
    session.wine.wait()
    found = per_user_files(session)
    check(len(found) == 1, f"%APPDATA%\\Tolve\\tolve.ini: found {found}\n{app.output()}")
    check(read(found[0]) == MARKS, f"the per-user mark file holds {read(found[0])!r}, expected {MARKS!r}")
    check(read_only(found[0]), f"the per-user mark file is not read-only: {oct(os.stat(found[0]).st_mode)}")
    check(not os.path.exists(os.path.join(folder, "tolve.ini")),
          "the program wrote a mark file into its unwritable folder")
    return found[0]


def uninstall(session, folder, per_user):
    # Marks kept beside the program, as a copy run from a writable folder keeps them.
    beside = os.path.join(folder, "tolve.ini")
    with open(beside, "wb") as f:
        f.write(BESIDE)
    os.chmod(beside, 0o444)
    if session.wine.user is not None:
        shutil.chown(beside, session.wine.user)
    wine(session, session.wine.windows_path(os.path.join(folder, "Uninstall.exe")), "/S")
    # The uninstaller runs on from a copy of itself in the temporary folder: wait for it.
    session.wine.wait()
    left = listing(folder) if os.path.isdir(folder) else []
    check(left == ["tolve.ini"], f"after the uninstall Program Files\\Tolve holds {left}, "
                                 f"expected only the marks beside the program")
    check(read(beside) == BESIDE, f"the uninstall changed the marks beside the program: {read(beside)!r}")
    check(os.path.isfile(per_user) and read(per_user) == MARKS,
          "the uninstall removed or changed %APPDATA%\\Tolve\\tolve.ini")
    check(not start_menu_entries(session),
          f"the Start menu entry outlived the uninstall: {start_menu_entries(session)}")
    left_keys = sorted(key for key in registry_keys(session)
                       if key == UNINSTALL_KEY or key == VENDOR_KEY or key.startswith(VENDOR_KEY + "\\"))
    check(not left_keys, f"registry keys outlived the uninstall: {left_keys}")


def scenario(session):
    folder = install(session, session.binary)
    per_user = run_installed(session, folder)
    uninstall(session, folder, per_user)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, description=__doc__,
                         wine_user="nobody" if os.geteuid() == 0 else None))
