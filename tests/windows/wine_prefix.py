# SPDX-License-Identifier: GPL-3.0-or-later
"""The private Wine prefixes the Windows tests run in, all inside the Windows build folder.

    <build>/wine/template   made once per build with `wineboot -i`, then only copied
    <build>/wine/tests      a copy in which the GoogleTest and window tests run
    <build>/wine/home       HOME and TMPDIR of every Wine process of the tests
    <build>/wine/user-NAME  the tests' prefix of the account NAME, its home and the DLLs the
                            programs load (root's tests run the mark file's as a normal user too)

A scenario that changes its prefix (an installer, a fallback into %APPDATA%) takes a fresh copy
of the template of its own (Clone) and removes it afterwards. No Wine process of a test uses
~/.wine, the user's home or the machine's /tmp, and every one is ended with `wineserver -k`
under its own prefix.

Wine has no Arial and, without Debian's fonts-wine in the prefix, no Wingdings: the template gets
Liberation Sans (metric-compatible) as "Arial" and Wine's own Wingdings in its Fonts folder.
"""

import contextlib
import fcntl
import glob
import os
import pwd
import shutil
import subprocess
import tempfile

# No Mono or Gecko prompts, and no menu entries or file associations written into a home.
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"

# Debian 12's fonts-liberation2 puts the fonts in liberation2/, Debian 13's in liberation/.
LIBERATION_FOLDERS = ("/usr/share/fonts/truetype/liberation2",
                      "/usr/share/fonts/truetype/liberation")
WINE_FONTS = "/usr/share/wine/fonts"


def _liberation(style):
    name = f"LiberationSans-{style}.ttf"
    for folder in LIBERATION_FOLDERS:
        if os.path.isfile(os.path.join(folder, name)):
            return os.path.join(folder, name)
    return os.path.join(LIBERATION_FOLDERS[0], name)


FONTS = [_liberation(style) for style in ("Regular", "Bold", "Italic", "BoldItalic")] + [
    os.path.join(WINE_FONTS, "wingding.ttf")]

# "Arial" is Liberation Sans; a crash prints its backtrace instead of waiting for a click in a
# dialog nobody sees.
REGISTRY = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000
"""


def windows_path(path):
    """The Windows name of a Unix path: Wine's drive Z: is the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def environment(prefix, home, base=None, display=None):
    """The environment of a Wine process in `prefix`: `base` (default: this process's) without
    its display unless `display` names one, with HOME and TMPDIR in `home`."""
    env = dict(os.environ if base is None else base)
    # The XDG folders follow HOME, so that nothing Wine keeps there lands in the user's.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "WINELOADER", "WINESERVER", "XDG_CONFIG_HOME",
                 "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env.pop(name, None)
    if display is not None:
        env["DISPLAY"] = display
    env.update({
        "WINEPREFIX": prefix,
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": DLL_OVERRIDES,
        "HOME": home,
        "TMPDIR": os.path.join(home, "tmp"),
    })
    os.makedirs(env["TMPDIR"], exist_ok=True)
    return env


def end(env):
    """Ends every process of the prefix and waits until its wineserver has gone."""
    subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def _run(command, env, what):
    done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{what} failed with status {done.returncode}:\n"
                           f"{done.stdout}{done.stderr}")


def _own_user_folders(prefix):
    """wineboot links Desktop, Documents and the like to the home; plain folders keep every
    file a program puts there inside the prefix."""
    for link in glob.glob(os.path.join(prefix, "drive_c", "users", "*", "*")):
        if os.path.islink(link):
            os.unlink(link)
            os.mkdir(link)


def _make(prefix, home):
    missing = [font for font in FONTS if not os.path.isfile(font)]
    if missing:
        raise RuntimeError("fonts for the Wine prefix are missing (Debian's fonts-liberation2 "
                           "and fonts-wine): " + ", ".join(missing))
    env = environment(prefix, home)
    try:
        # Debian 13's Wine aborts in wineboot -i ("free(): invalid pointer") whenever TMPDIR is
        # set; only the prefix's making runs without it.
        _run(["wineboot", "-i"], {k: v for k, v in env.items() if k != "TMPDIR"}, "wineboot -i")
        for font in FONTS:
            shutil.copy(font, os.path.join(prefix, "drive_c", "windows", "Fonts"))
        settings = os.path.join(prefix, "tolve-tests.reg")
        with open(settings, "w", encoding="utf-8") as f:
            f.write(REGISTRY)
        _run(["wine", "regedit", "/S", windows_path(settings)], env, "importing the settings")
        os.remove(settings)
    finally:
        end(env)
    _own_user_folders(prefix)


@contextlib.contextmanager
def _locked(path):
    with open(path, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def _in_place(path, make):
    """Runs make(staging) and renames the staging folder to `path` once it is complete, so that
    an interrupted run never leaves a prefix that looks finished. Callers hold the lock."""
    if os.path.isdir(path):
        return
    parent = os.path.dirname(path)
    for stale in glob.glob(path + ".tmp-*"):
        shutil.rmtree(stale, ignore_errors=True)
    staging = tempfile.mkdtemp(prefix=os.path.basename(path) + ".tmp-", dir=parent)
    try:
        make(staging)
        os.rename(staging, path)
    except BaseException:
        shutil.rmtree(staging, ignore_errors=True)
        raise


def _as(user, command):
    """The command run as the account `user`, with its group and no other."""
    return ["setpriv", f"--reuid={user}", f"--regid={pwd.getpwnam(user).pw_gid}", "--clear-groups",
            *command]


def _copy(source, dest):
    # cp keeps the links of the prefix (drive letters) as links, and copies its big system
    # folder by reference where the file system can.
    subprocess.run(["cp", "-a", "--reflink=auto", "-T", source, dest], check=True)


class WineFolder:
    """The wine/ folder of one Windows build."""

    def __init__(self, path):
        self.path = os.path.abspath(path)
        self.template = os.path.join(self.path, "template")
        self.tests = os.path.join(self.path, "tests")
        self.home = os.path.join(self.path, "home")

    def ensure(self):
        """Makes the template and the tests' prefix if they are not there yet (a parallel build
        or test run waits for the first one making them)."""
        if os.path.isdir(self.tests):
            return
        os.makedirs(self.home, exist_ok=True)
        with _locked(os.path.join(self.path, "prefix.lock")):
            _in_place(self.template, lambda staging: _make(staging, self.home))
            _in_place(self.tests, lambda staging: _copy(self.template, staging))

    def environment(self, base=None):
        """The environment of a process in the tests' prefix."""
        return environment(self.tests, self.home, base)

    def user_prefixes(self):
        """The accounts' prefixes made so far."""
        return [UserPrefix(self, os.path.basename(path)[len("user-"):])
                for path in sorted(glob.glob(os.path.join(self.path, "user-*")))
                if os.path.isdir(path)]


class UserPrefix:
    """The tests' prefix of the account `user`, for the tests that run as a normal user when
    the tests are root: a copy of the template that belongs to it (Wine runs only in a prefix
    of the user running it), with a home of its own, and a copy of the DLLs the programs
    load, as their folders (root's cache, say) may be closed to the account. Made once; the
    DLLs are copied again when they change."""

    def __init__(self, wine_folder, user):
        self.wine_folder = wine_folder
        self.user = user
        self.folder = os.path.join(wine_folder.path, "user-" + user)
        self.prefix = os.path.join(self.folder, "prefix")
        self.home = os.path.join(self.folder, "home")
        self.dlls = os.path.join(self.folder, "dlls")

    def ensure(self, dll_dirs):
        self.wine_folder.ensure()
        with _locked(os.path.join(self.wine_folder.path, "prefix.lock")):
            _in_place(self.folder, self._make)
            self._copy_dlls(dll_dirs)

    def _make(self, staging):
        _copy(self.wine_folder.template, os.path.join(staging, "prefix"))
        os.makedirs(os.path.join(staging, "home", "tmp"))
        os.makedirs(os.path.join(staging, "dlls"))
        os.chmod(staging, 0o755)
        subprocess.run(["chown", "-R", f"{self.user}:", staging], check=True)

    def _copy_dlls(self, dll_dirs):
        for folder in dll_dirs:
            for source in glob.glob(os.path.join(folder, "*.dll")):
                dest = os.path.join(self.dlls, os.path.basename(source))
                there = os.stat(source)
                with contextlib.suppress(FileNotFoundError):
                    here = os.stat(dest)
                    if (here.st_size, here.st_mtime_ns) == (there.st_size, there.st_mtime_ns):
                        continue
                staging = dest + ".tmp"
                shutil.copy2(source, staging)
                os.chmod(staging, 0o644)
                os.replace(staging, dest)

    def environment(self, base=None, display=None):
        return environment(self.prefix, self.home, base, display)

    def as_user(self, command):
        return _as(self.user, command)

    def end(self):
        env = self.environment()
        for command in (["wineserver", "-k"], ["wineserver", "-w"]):
            subprocess.run(self.as_user(command), env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)


class Clone:
    """A fresh copy of the template in a temporary folder, with a home of its own; removed,
    its processes ended, by remove(). With user= (an account name) it belongs to that account,
    as Wine runs only in a prefix of the user running it."""

    def __init__(self, wine_folder, user=None):
        wine_folder.ensure()
        self.user = user
        self.folder = tempfile.mkdtemp(prefix="tolve-wine-")
        self.prefix = os.path.join(self.folder, "prefix")
        self.home = os.path.join(self.folder, "home")
        try:
            os.makedirs(os.path.join(self.home, "tmp"))
            _copy(wine_folder.template, self.prefix)
            if user is not None:
                os.chmod(self.folder, 0o755)
                subprocess.run(["chown", "-R", f"{user}:", self.folder], check=True)
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def environment(self, base=None, display=None):
        return environment(self.prefix, self.home, base, display)

    @staticmethod
    def windows_path(path):
        return windows_path(path)

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def as_user(self, command):
        """The command run as the clone's account (unchanged without one)."""
        if self.user is None:
            return command
        return _as(self.user, command)

    def wait(self, timeout=120):
        """Waits until every process of the prefix has ended by itself."""
        subprocess.run(self.as_user(["wineserver", "-w"]), env=self.environment(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout)

    def end(self):
        env = self.environment()
        for command in (["wineserver", "-k"], ["wineserver", "-w"]):
            subprocess.run(self.as_user(command), env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)

    def remove(self):
        try:
            self.end()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)


def main(arguments):
    """wine_prefix.py make WINE_DIR: the build's template and tests' prefix, unless there;
    wine_prefix.py end WINE_DIR: every Wine process of the tests' prefixes ended."""
    if len(arguments) != 2 or arguments[0] not in ("make", "end"):
        print(main.__doc__)
        return 2
    folder = WineFolder(arguments[1])
    if arguments[0] == "make":
        folder.ensure()
    else:
        if os.path.isdir(folder.tests):
            end(folder.environment())
        for prefix in folder.user_prefixes():
            prefix.end()
    return 0


if __name__ == "__main__":
    import sys
    sys.exit(main(sys.argv[1:]))
