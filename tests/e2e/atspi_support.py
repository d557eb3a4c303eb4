# SPDX-License-Identifier: GPL-3.0-or-later
"""A private accessibility bus for a scenario: a session bus of its own, the AT-SPI bus and its
registry on it, and the screen reader's side of it through pyatspi (Debian's python3-pyatspi).

Everything runs in sessions of its own, with its own home and runtime folders, so nothing lands in
the machine's caches or the user's folders, and stop() ends every process those sessions hold:
the daemons that the buses start on demand included."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

import harness
from harness import check

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _session_members(sessions):
    """Pids of the processes whose session is one of `sessions`."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue  # ended meanwhile
        fields = stat[stat.rindex(")") + 2:].split()
        if int(fields[3]) in sessions:
            found.append(int(entry))
    return found


class AccessibilityBus:
    def __init__(self, display, timeout=harness.DEFAULT_TIMEOUT):
        self.folder = tempfile.mkdtemp(prefix="atspi-e2e-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self._env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "DISPLAY": display,
            # The launcher reads its settings; from memory, no settings daemon is started for it.
            "GSETTINGS_BACKEND": "memory",
        }
        self._procs = []
        try:
            self._start_session_bus(timeout)
            self._start_atspi_bus(timeout)
        except BaseException:
            self.stop()
            raise

    def _spawn(self, argv, **options):
        proc = subprocess.Popen(argv, env=self._env, stdin=subprocess.DEVNULL, start_new_session=True,
                                **options)
        self._procs.append(proc)
        return proc

    def _start_session_bus(self, timeout):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        ready, _, _ = select.select([bus.stdout], [], [], timeout)
        check(ready, f"the session bus did not report its address within {timeout:g} s")
        self.address = bus.stdout.readline().decode().strip()
        check(self.address.startswith("unix:"), f"the session bus reported {self.address!r}")
        self._env["DBUS_SESSION_BUS_ADDRESS"] = self.address

    def _gdbus(self, *args):
        return subprocess.run(["gdbus", "call", "--session", *args], env=self._env,
                              capture_output=True, text=True, timeout=harness.DEFAULT_TIMEOUT)

    def _start_atspi_bus(self, timeout):
        self._spawn([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        # Asked whether the name has an owner, the bus does not start a second launcher itself.
        def launcher_ready():
            reply = self._gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                                "--method", "org.freedesktop.DBus.NameHasOwner", "org.a11y.Bus")
            return reply.returncode == 0 and "true" in reply.stdout
        harness.wait_until(launcher_ready, timeout, "the AT-SPI bus launcher", interval=0.02)
        reply = self._gdbus("--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                            "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled",
                            "<true>")
        check(reply.returncode == 0, f"could not enable accessibility: {reply.stderr}")

    def app_env(self):
        """What a program needs to show its accessibility tree on this bus."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def registry(self):
        """pyatspi's registry, talking to this bus (the module reads the address once, at import)."""
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        return pyatspi

    def stop(self):
        sessions = {proc.pid for proc in self._procs}
        for attempt in (signal.SIGTERM, signal.SIGKILL):
            members = _session_members(sessions)
            for pid in members:
                try:
                    os.kill(pid, attempt)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 3
            while _session_members(sessions) and time.monotonic() < deadline:
                for proc in self._procs:
                    proc.poll()  # reap our own children
                time.sleep(0.02)
        for proc in self._procs:
            try:
                proc.wait(1)
            except subprocess.TimeoutExpired:
                pass
            if proc.stdout:
                proc.stdout.close()
        left = _session_members(sessions)
        shutil.rmtree(self.folder, ignore_errors=True)
        check(not left, f"accessibility daemons still running: {left}")


class Events:
    """AT-SPI events of some kinds, as a screen reader receives them, kept until taken."""

    def __init__(self, pyatspi, *kinds):
        from gi.repository import GLib
        self._context = GLib.MainContext.default()
        self._pyatspi = pyatspi
        self._kinds = kinds
        self.seen = []
        pyatspi.Registry.registerEventListener(self._heard, *kinds)

    def _heard(self, event):
        """Keeps (type, the source's name and role as they are read now, detail1)."""
        try:
            self.seen.append((event.type, event.source.name, event.source.getRole(), event.detail1))
        except Exception:  # the source is gone already
            self.seen.append((event.type, None, None, event.detail1))

    def pump(self, seconds):
        """Lets events arrive for that long."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self._context.pending():
                self._context.iteration(False)
            time.sleep(0.01)

    def wait_for(self, match, timeout, what):
        """The first event so far or arriving within timeout that matches."""
        deadline = time.monotonic() + timeout
        while True:
            for event in self.seen:
                if match(event):
                    return event
            if time.monotonic() >= deadline:
                raise harness.Timeout(f"timed out after {timeout:g} s waiting for {what}; "
                                      f"heard {self.seen[-10:]}")
            self.pump(0.02)

    def take(self):
        taken, self.seen = self.seen, []
        return taken

    def close(self):
        self._pyatspi.Registry.deregisterEventListener(self._heard, *self._kinds)
