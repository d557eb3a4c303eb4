#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The .deb on this machine: it installs with its dependencies, the installed calendar runs for an
unprivileged user who marks a day with the mouse, the mark is kept in that user's own data folder
(the program's folder is not theirs to write), and removing the package leaves none of its files.

Needs root (it installs and removes the package and creates the account tolve-ci); run it through
`ctest -C Deb -L deb`, which builds the package first.
"""

import argparse
import datetime
import os
import pwd
import signal
import subprocess
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE, PANEL, START_TIME, cell_centre, cell_of, panel_pixel  # noqa: E402

USER = "tolve-ci"
BINARY = "/usr/bin/tolve"
APP_ID = "org.tolve.tolve"
# Files a desktop needs to offer the calendar; each must come and go with the package.
DESKTOP_FILES = (
    BINARY,
    f"/usr/share/applications/{APP_ID}.desktop",
    f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
)
# The manual page, in English and in each language of packaging/man/.
MAN_SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "man")
MAN_PAGES = ("/usr/share/man/man1/tolve.1.gz",) + tuple(
    f"/usr/share/man/{language}/man1/tolve.1.gz" for language in sorted(os.listdir(MAN_SOURCES))
    if os.path.isfile(os.path.join(MAN_SOURCES, language, "tolve.1")))

# With today 1 August 2019 the grid starts on Monday 15 July; cell 18 is Friday 2 August.
DAY = datetime.date(2019, 8, 2)
DAY_CELL, DAY_KEY = cell_of(DAY), f"{DAY:%Y%m%d}"

APT_ENV = dict(os.environ, DEBIAN_FRONTEND="noninteractive")


def run(*command, **options):
    result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, **options)
    return result.returncode, result.stdout


def must(*command, **options):
    status, output = run(*command, **options)
    check(status == 0, f"{' '.join(command)} failed with status {status}:\n{output}")
    return output


def installed(package):
    status, output = run("dpkg-query", "-W", "-f=${Status}", package)
    return status == 0 and output.strip() == "install ok installed"


def package_files(deb):
    """The regular files and links the package puts on the machine."""
    files = []
    for line in must("dpkg-deb", "--contents", deb).splitlines():
        fields = line.split()
        if fields and not fields[0].startswith("d"):
            files.append(fields[5].lstrip("."))  # ./usr/bin/tolve -> /usr/bin/tolve
    return files


def unprivileged_account():
    try:
        return pwd.getpwnam(USER)
    except KeyError:
        must("useradd", "--create-home", "--user-group", "--shell", "/usr/sbin/nologin", USER)
        return pwd.getpwnam(USER)


def mark_files_under(folder):
    found = []
    for root, _, names in os.walk(folder):
        found.extend(os.path.join(root, name) for name in names if name == "tolve.ini")
    return found


def mark_a_day_as(account, session):
    """Starts the installed calendar as the account, marks DAY_CELL with a left click and
    closes it from the title bar; returns nothing, fails on any step."""
    app = session.start(BINARY, copy=False, user=account.pw_name, date=START_TIME)
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.idle()
    window.click(*cell_centre(DAY_CELL))
    window.idle()
    # A day marked kind 1 shows its picture.
    harness.wait_until(lambda: panel_pixel(window.screenshot(), DAY) == PANEL[1],
                       harness.DEFAULT_TIMEOUT, f"the picture of a kind 1 mark on cell {DAY_CELL}")
    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status} after a close request\n{app.output()}")


def check_kept_mark(account):
    """The marked day is in the one mark file of the account's own data folder."""
    data_home = os.path.join(account.pw_dir, ".local", "share")
    kept = mark_files_under(account.pw_dir)
    check(len(kept) == 1 and kept[0].startswith(data_home + os.sep),
          f"expected one mark file under {data_home}, found {kept}")
    info = os.stat(kept[0])
    check(info.st_uid == account.pw_uid, f"{kept[0]} belongs to uid {info.st_uid}")
    with open(kept[0], "rb") as f:
        content = f.read()
    line = f"marked1={DAY_KEY} \r\n".encode()
    check(line in content.splitlines(keepends=True),
          f"{kept[0]} lacks the line {line!r}:\n{content!r}")
    print(f"the mark is kept in {kept[0]}")


def test(deb, artifacts, check_marks):
    check(os.geteuid() == 0, "installing the package needs root")
    check(os.path.isfile(deb), f"no package at {deb}")
    package = must("dpkg-deb", "--field", deb, "Package").strip()
    files = package_files(deb)
    for path in DESKTOP_FILES + MAN_PAGES:
        check(path in files, f"the package does not hold {path}; it holds {files}")

    must("apt-get", "install", "-y", "-q", os.path.abspath(deb), env=APT_ENV)
    session = None
    try:
        check(installed(package), f"{package} is not installed after apt-get install")
        missing = [path for path in DESKTOP_FILES + MAN_PAGES if not os.path.exists(path)]
        check(not missing, f"installed, yet missing: {missing}")

        account = unprivileged_account()
        check(account.pw_uid != 0, f"{USER} is root")
        for stale in mark_files_under(account.pw_dir):
            os.remove(stale)
        # What the test relies on: the program's own folder is closed to the user.
        status, _ = run("setpriv", f"--reuid={account.pw_uid}", f"--regid={account.pw_gid}",
                        "--clear-groups", "test", "-w", os.path.dirname(BINARY))
        check(status != 0, f"{USER} may write {os.path.dirname(BINARY)}")

        session = harness.Session()
        try:
            mark_a_day_as(account, session)
        except BaseException:
            stem = os.path.join(artifacts, "deb_install")
            for path in session.save_failure(stem):
                print(f"saved {os.path.abspath(path)}", file=sys.stderr)
            raise

        beside = os.path.join(os.path.dirname(BINARY), "tolve.ini")
        check(not os.path.exists(beside), f"{beside} was written")
        if check_marks:
            check_kept_mark(account)
        else:
            print("the kept mark was not looked for (--check-marks)")
    finally:
        if session is not None:
            session.close()
        if installed(package):
            must("apt-get", "remove", "-y", "-q", package, env=APT_ENV)

    check(not installed(package), f"{package} is still installed after apt-get remove")
    left = [path for path in files if os.path.lexists(path)]
    check(not left, f"removing {package} left {left}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("deb", help="the package file to install")
    parser.add_argument("--artifacts", default=".", help="where a failing run leaves its screenshot")
    parser.add_argument("--check-marks", action="store_true",
                        help="also require the marked day in the user's own mark file")
    options = parser.parse_args()
    # Every wait has its own timeout; this bounds the package tools as well, and still lets the
    # package be removed on the way out.
    def on_alarm(signum, frame):
        raise harness.Timeout("the install test as a whole took too long")
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(240)
    try:
        test(options.deb, options.artifacts, options.check_marks)
    except BaseException:
        traceback.print_exc()
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
