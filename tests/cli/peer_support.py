# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of files from other calendar programs share: a home and XDG folders of the
test's own, the built program copied into a folder of its own with its mark file beside it, and
the mark file read back as {date: (kind, note)}."""

import datetime
import os
import re
import shutil
import subprocess
import sys

SKIP = 77


def skip(peer, reason):
    print(f"SKIP: {peer} cannot start here: {reason}", file=sys.stderr)
    sys.exit(SKIP)


def private_environment(folder, zone="UTC"):
    """A home, XDG folders and a runtime folder inside `folder`; nothing of the user's. Python
    writes no bytecode beside the system's modules."""
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    os.makedirs(home, exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        "PYTHONDONTWRITEBYTECODE": "1",
        "LANG": "C.UTF-8",
        "TZ": zone,
    }
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    return env


MARK_LINE = re.compile(r"marked([1-3])=(\d{4})(\d{2})(\d{2})(?: (.*)|\\(.*))?")


def unescaped(body):
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            out.append({"n": "\n", "r": "\r", "s": " ", "\\": "\\"}.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


class Tolve:
    """A copy of the program in `folder`/tolve, started without a display, with a runtime
    folder of its own for the mark file's lock."""

    def __init__(self, program, folder):
        self.folder = os.path.join(folder, "tolve")
        os.mkdir(self.folder)
        self.exe = os.path.join(self.folder, "tolve")
        shutil.copy2(program, self.exe)
        self.mark_path = os.path.join(self.folder, "tolve.ini")
        self.env_folder = os.path.join(self.folder, "env")

    def import_ical(self, files, *options, zone="UTC"):
        args = [self.exe]
        for path in files:
            args += ["--import-ical", path]
        env = private_environment(self.env_folder, zone)
        return subprocess.run([*args, *options], cwd=self.folder, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)

    def marks(self):
        """{date: (kind, note)} of the mark file; its lines as the program writes them."""
        with open(self.mark_path, "rb") as f:
            lines = f.read().decode("utf-8").split("\r\n")
        found = {}
        for line in lines[1:]:
            if not line:
                continue
            m = MARK_LINE.fullmatch(line)
            if not m:
                raise AssertionError(f"a line the mark file should not hold: {line!r}")
            day = datetime.date(int(m[2]), int(m[3]), int(m[4]))
            note = m[5] if m[5] is not None else unescaped(m[6] or "")
            if day in found:
                raise AssertionError(f"{day} is marked twice")
            found[day] = (int(m[1]), note)
        return found

    def state(self):
        """The mark file's bytes, modification time and inode: a save would change one."""
        with open(self.mark_path, "rb") as f:
            content = f.read()
        st = os.stat(self.mark_path)
        return content, st.st_mtime_ns, st.st_ino


def dates(year, month, *days):
    return [datetime.date(year, month, d) for d in days]
