#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar on a Wayland desktop: a real compositor, weston, headless, with its Xwayland.

With Qt's Wayland platform installed and no platform chosen, the calendar runs on the X server
beside the compositor: its main window is an X window there, its note dialog (opened by a real
right click through XTEST) has a title bar without buttons, and what was marked is in the mark
file after a close from the title bar. With the Wayland platform forced, the calendar runs as a
Wayland client (no X window of its own) and writes its marks at a close by SIGTERM.

weston's Xwayland window manager places every new window itself (it cascades them from the
top left corner), so the places the calendar asks for are reported, not checked. The whole
run is in a mount and network namespace of its own with a fresh /tmp, so that Xwayland's
display and sockets meet no other X server and nothing is left behind."""

import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77  # CTest's SKIP_RETURN_CODE for this scenario


if __name__ == "__main__":
    if not shutil.which("weston") or not shutil.which("Xwayland"):
        print("SKIP: weston or Xwayland is not installed (scripts/install-deps.sh installs them)")
        sys.exit(SKIP)
    sys.path.insert(0, HERE)
    from wayland_support import in_private_tmp
    status = in_private_tmp()
    if status is not None:
        sys.exit(status)

sys.path.insert(0, HERE)
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE, cell_centre, cell_of  # noqa: E402
from close_support import caption, check_ended_cleanly, click, mark_file  # noqa: E402
from wayland_support import CompositorSession, check_title_bar, wait_for_toplevel  # noqa: E402

NOTED = datetime.date(2019, 8, 9)
KEPT = datetime.date(2019, 8, 20)
DESIGNED_PLACE = (603, 85)


class Weston:
    """weston on the headless backend with its Xwayland, in a runtime folder of its own."""

    def __init__(self, size=harness.SCREEN_SIZE, timeout=harness.DEFAULT_TIMEOUT):
        self.runtime = tempfile.mkdtemp(prefix="tolve-e2e-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "wayland-tolve")
        self._log_path = os.path.join(self.runtime, "weston.log")
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
                       "HOME": self.runtime}
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=wayland-tolve", "--xwayland",
             f"--width={size[0]}", f"--height={size[1]}", "--idle-time=0", f"--log={self._log_path}"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=harness._die_with_parent)
        try:
            self.name = harness.wait_until(self._display, timeout, "weston to start its Xwayland", 0.02)
        except BaseException:
            self.stop()
            raise

    def _display(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"weston ended with status {self.proc.returncode}:\n{self.output()}")
        found = re.search(r"xserver listening on display (:\d+)", self.output())
        return found.group(1) if found and os.path.exists(self.socket) else None

    def output(self):
        try:
            with open(self._log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


class WestonSession(CompositorSession):
    """A harness session whose X server is weston's Xwayland."""

    def start_compositor(self):
        return Weston()

    def connect(self):
        self.screen = harness.Screen(self.xvfb.name)

    def start_on(self, platform, **options):
        """The calendar with Qt's Wayland platform at hand; platform "" leaves the choice to it."""
        env = {"WAYLAND_DISPLAY": self.xvfb.socket, "XDG_SESSION_TYPE": "wayland", "QT_QPA_PLATFORM": platform}
        env.update(options.pop("env", {}))
        return self.start_wayland_client(platform, env, **options)

    def save_failure(self, stem):
        saved = super().save_failure(stem)
        log = f"{stem}.weston.log"
        with open(log, "w") as f:
            f.write(self.xvfb.output())
        return saved + [log]


def on_xwayland_by_default(session):
    app = session.start_on("", files={"tolve.ini": mark_file([(KEPT, 2, "")])})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.ping()
    window.ping()
    x, y, width, height = window.frame_geometry()
    check(x >= 0 and y >= 0 and x + width <= session.screen.size[0] and y + height <= session.screen.size[1],
          f"the main window's frame {width} x {height} at ({x}, {y}) is not wholly on the screen")
    print(f"on weston's Xwayland the main window's frame stands at ({x}, {y}); "
          f"it asked for {DESIGNED_PLACE}")
    click(window, cell_centre(cell_of(NOTED)), button=3)
    dialog = session.screen.wait_for_window(caption(NOTED), app=app)
    check_title_bar(dialog)
    dx, dy, dwidth, dheight = dialog.frame_geometry()
    print(f"the note dialog's frame {dwidth} x {dheight} stands at ({dx}, {dy}); the screen is "
          f"{session.screen.size[0]} x {session.screen.size[1]}")
    dialog.ping()
    click(dialog, (8 + 113 // 2, 60 + 25 // 2))  # "Save Note"
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")
    window.request_close()
    check_ended_cleanly(app, "a day noted on Xwayland and a close from the title bar",
                        mark_file([(KEPT, 2, ""), (NOTED, 1, "")]))


def on_wayland_when_forced(session):
    # Lines ending in a bare line feed: the close writes them again, as the calendar writes them.
    marks = [(NOTED, 1, "Dentist"), (KEPT, 3, "")]
    bare = mark_file(marks).replace(b"\r\n", b"\n")
    app = session.start_on("wayland", files={"tolve.ini": bare}, env={"WAYLAND_DEBUG": "client"})
    wait_for_toplevel(app)
    check(app.running(), f"tolve on Wayland ended early\n{app.output()}")
    check(not session.screen.find_windows(MAIN_TITLE, viewable=False),
          "with the Wayland platform forced, the main window is an X window on Xwayland")
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "a SIGTERM on Wayland", mark_file(marks))


def scenario(session):
    on_xwayland_by_default(session)
    on_wayland_when_forced(session)


if __name__ == "__main__":
    harness.Session = WestonSession
    sys.exit(harness.run(scenario))
