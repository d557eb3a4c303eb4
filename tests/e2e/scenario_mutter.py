#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar on GNOME's compositor: mutter, headless, with its Xwayland, as a GNOME session on
Wayland runs it.

With Qt's Wayland platform installed and no platform chosen, the calendar runs on Xwayland, and
mutter puts X windows where they ask: the main window's frame stands at its own place, and the
list window's 600 right of and 200 below it. The note dialog, opened by a real right click, has a
title bar without buttons and stands centred on the screen by its frame. Minimised, the main
window comes back in front and active when the calendar is started again; that second copy ends
with status 0. With the Wayland platform forced, the calendar runs as a Wayland client and writes
its marks at a close by SIGTERM; there real keys (through mutter's remote-desktop interface) find
the focus on today's cell, whose keyboard right click marks today and opens the note dialog, and a
SIGTERM with the dialog still open writes that mark and not the text typed. There, with another
calendar's window in front, a second copy started without a token leaves the window behind, as
mutter keeps windows from taking the focus unasked; started with the token of a launch mutter
knows, it brings the window forward, active.

mutter runs on a session bus of the test's own, with its settings in memory, in mount, network
and process namespaces of the test's own with a fresh /tmp: its Xwayland meets no other X server,
and nothing it started outlives the test."""

import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77  # CTest's SKIP_RETURN_CODE for this scenario

if __name__ == "__main__":
    if not shutil.which("mutter"):
        print("SKIP: mutter is not installed (scripts/install-deps.sh installs it)")
        sys.exit(SKIP)
    sys.path.insert(0, HERE)
    from wayland_support import in_private_tmp
    # In a process namespace of its own, whatever mutter starts ends with the test.
    status = in_private_tmp(["--pid", "--fork", "--kill-child", "--mount-proc"])
    if status is not None:
        sys.exit(status)

sys.path.insert(0, HERE)
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import LIST_TITLE, MAIN_TITLE, TODAY, cell_centre, cell_of  # noqa: E402
from close_support import (ALL_DATES, DIALOG_LEFT_BUTTON, caption, check_ended_cleanly, click, mark_file,  # noqa: E402
                           wait_for_file)
from wayland_support import CompositorSession, check_title_bar, wait_for_toplevel  # noqa: E402

NOTED = datetime.date(2019, 8, 9)
KEPT = datetime.date(2019, 8, 20)
MAIN_PLACE = (603, 85)
LIST_OFFSET = (600, 200)
ICONIC = 3
FRAMES_CLASS = ("mutter-x11-frames", "mutter-x11-frames")


class Mutter:
    """mutter as a headless Wayland compositor with one virtual monitor and its Xwayland, on a
    session bus of its own, in a folder of its own (home, runtime folder, log)."""

    def __init__(self, size=harness.SCREEN_SIZE, timeout=harness.DEFAULT_TIMEOUT):
        self.folder = tempfile.mkdtemp(prefix="tolve-e2e-mutter-")
        os.chmod(self.folder, 0o700)
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "wayland-tolve")
        self._log = open(os.path.join(self.folder, "mutter.log"), "a+b")  # see harness.output_log
        self.bus = None
        self.proc = None
        bus_socket = os.path.join(self.folder, "bus")
        bus_config = os.path.join(self.folder, "bus.conf")
        with open(bus_config, "w") as f:
            f.write(harness.PRIVATE_BUS_CONFIG.format(socket=bus_socket))
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
            # mutter asserts a session bus; no system bus is reached, not even the machine's.
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={bus_socket}",
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent/tolve-e2e-no-system-bus",
            # Its settings neither read from nor written to a settings database.
            "GSETTINGS_BACKEND": "memory",
            "GIO_USE_VFS": "local",
            "NO_AT_BRIDGE": "1",
        }
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            path = os.path.join(self.folder, name.lower())
            os.mkdir(path, 0o700)
            self.environment[name] = path
        try:
            self.bus = self._spawn(["dbus-daemon", "--config-file", bus_config, "--nofork", "--nopidfile"])
            harness.wait_until(lambda: self._alive() and os.path.exists(bus_socket), timeout,
                               "mutter's session bus", 0.02)
            self.proc = self._spawn(["mutter", "--wayland", "--headless", "--virtual-monitor",
                                     f"{size[0]}x{size[1]}", "--wayland-display", "wayland-tolve"])
            self.name = harness.wait_until(self._display, timeout, "mutter to start its Xwayland", 0.02)
            self.xauthority = harness.wait_until(self._xauthority, timeout, "Xwayland's authority file")
        except BaseException:
            self.stop()
            raise

    def _spawn(self, command):
        return subprocess.Popen(command, env=self.environment, cwd=self.folder, stdin=subprocess.DEVNULL,
                                stdout=self._log, stderr=subprocess.STDOUT, preexec_fn=harness._die_with_parent)

    def _alive(self):
        for proc in (self.bus, self.proc):
            if proc is not None and proc.poll() is not None:
                raise AssertionError(f"{proc.args[0]} ended with status {proc.returncode}:\n{self.output()}")
        return True

    def _display(self):
        found = self._alive() and re.search(r"Using public X11 display (:\d+)", self.output())
        return found.group(1) if found and os.path.exists(self.socket) else None

    def _xauthority(self):
        names = [n for n in os.listdir(self.runtime) if n.startswith(".mutter-Xwaylandauth.")]
        return os.path.join(self.runtime, names[0]) if len(names) == 1 else None

    def output(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def stop(self):
        try:
            for proc in (self.proc, self.bus):
                if proc is not None:
                    harness._stop_process(proc)
        finally:
            self._log.close()
            shutil.rmtree(self.folder, ignore_errors=True)


class MutterSession(CompositorSession):
    """A harness session whose X server is mutter's Xwayland, managed by mutter."""

    def start_compositor(self):
        self.mutter = Mutter()
        return self.mutter

    def connect(self):
        # Xwayland admits only the clients with mutter's key.
        os.environ["XAUTHORITY"] = self.mutter.xauthority
        self.screen = harness.Screen(self.mutter.name)
        self.screen.wait_for_window_manager(self.mutter)

    def start_on(self, platform, **options):
        """The calendar with Qt's Wayland platform at hand, as a GNOME session on Wayland starts
        it; platform None leaves QT_QPA_PLATFORM unset."""
        env = {"WAYLAND_DISPLAY": self.mutter.socket, "XDG_SESSION_TYPE": "wayland",
               "XDG_CURRENT_DESKTOP": "GNOME", "XAUTHORITY": self.mutter.xauthority,
               "QT_QPA_PLATFORM": platform}
        env.update(options.pop("env", {}))
        return self.start_wayland_client(platform, env, **options)

    def save_failure(self, stem):
        saved = super().save_failure(stem)
        log = f"{stem}.mutter.log"
        with open(log, "w") as f:
            f.write(self.mutter.output())
        return saved + [log]


def handled(window):
    """Barrier: the program has handled all input so far (two pings: see Window.idle). Xwayland,
    rootless, has no root window image to wait on for the paint."""
    window.ping()
    window.ping()


def visible_frame(window):
    """(x, y, width, height) of the frame a user sees: the client area and the borders mutter
    reports in _NET_FRAME_EXTENTS. Its own frame window is larger by invisible resize borders."""
    s = window.screen
    x, y, width, height = window.geometry()
    reply = window.xwin.get_full_property(s.NET_FRAME_EXTENTS, harness.Xatom.CARDINAL)
    left, right, top, bottom = reply.value if reply is not None else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def check_place(window, name, wanted):
    def place():
        return visible_frame(window)[:2]
    try:
        harness.wait_until(lambda: place() == wanted, harness.DEFAULT_TIMEOUT / 2, f"the {name} at {wanted}")
    except harness.Timeout:
        raise AssertionError(f"the {name}'s frame {visible_frame(window)} stands at {place()}, "
                             f"expected {wanted} (mutter's frame window: {window.frame_geometry()})") from None


def check_centred(session, dialog):
    def off_centre():
        x, y, width, height = visible_frame(dialog)
        return (x + width // 2 - session.screen.size[0] // 2, y + height // 2 - session.screen.size[1] // 2)
    try:
        harness.wait_until(lambda: max(map(abs, off_centre())) <= 1, harness.DEFAULT_TIMEOUT / 2,
                           "the note dialog to be centred")
    except harness.Timeout:
        raise AssertionError(f"the note dialog's frame {visible_frame(dialog)} is centred {off_centre()} "
                             f"off the screen's centre") from None


def on_xwayland_by_default(session):
    screen = session.screen
    app = session.start_on(None, files={"tolve.ini": mark_file([(KEPT, 2, "")])})
    window = screen.wait_for_window(MAIN_TITLE, app=app)
    window.activate()
    handled(window)
    print(f"main window: frame window {window.frame_geometry()}, visible frame {visible_frame(window)}")
    check_place(window, "main window", MAIN_PLACE)

    click(window, ALL_DATES)
    listing = screen.wait_for_window(LIST_TITLE, app=app)
    handled(listing)
    print(f"list window: frame window {listing.frame_geometry()}, visible frame {visible_frame(listing)}")
    check_place(listing, "list window", tuple(m + o for m, o in zip(MAIN_PLACE, LIST_OFFSET)))

    window.activate()
    click(window, cell_centre(cell_of(NOTED)), button=3)
    dialog = screen.wait_for_window(caption(NOTED), app=app)
    handled(dialog)
    print(f"note dialog: frame window {dialog.frame_geometry()}, visible frame {visible_frame(dialog)}")
    check_title_bar(dialog)
    check_centred(session, dialog)
    frames = [w.id for w in screen.root.query_tree().children]
    check(frames.index(dialog.frame().id) > frames.index(window.frame().id),
          "the note dialog is not over the main window")
    click(dialog, DIALOG_LEFT_BUTTON)  # "Save Note"
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       "the note dialog to close after its left button")

    # Minimised, the main window comes back when the calendar is started again.
    window.minimise()
    harness.wait_until(lambda: window.wm_state() == ICONIC, harness.DEFAULT_TIMEOUT,
                       "mutter to minimise the main window")
    second = session.start_on(None, binary=app.exe, copy=False, home=app.home)
    status = second.wait_exit()
    check(status == 0, f"the second copy ended with status {status}\n{second.output()}")
    try:
        harness.wait_until(lambda: window.viewable() and window.wm_state() == 1 and
                           screen.d.get_input_focus().focus == window.xwin, harness.DEFAULT_TIMEOUT,
                           "the main window back, in front and active")
    except harness.Timeout:
        raise AssertionError(f"after the second copy the main window is {'' if window.viewable() else 'not '}"
                             f"viewable, its WM_STATE {window.wm_state()}, _NET_WM_STATE "
                             f"{sorted(window.net_wm_state())}, the focus on "
                             f"{screen.d.get_input_focus().focus}") from None
    # mutter 44 and later draw X frames in a client of their own, whose frame windows carry
    # their client's title too.
    mains = [w for w in screen.find_windows(MAIN_TITLE) if w.xwin.get_wm_class() != FRAMES_CLASS]
    check(len(mains) == 1, "the second copy opened a window of its own")

    window.request_close()
    check_ended_cleanly(app, "a day noted on Xwayland and a close from the title bar",
                        mark_file([(KEPT, 2, ""), (NOTED, 1, "")]))


def on_wayland_when_forced(session):
    marks = [(NOTED, 1, "Dentist"), (KEPT, 3, "")]
    bare = mark_file(marks).replace(b"\r\n", b"\n")
    app = session.start_on("wayland", files={"tolve.ini": bare}, env={"WAYLAND_DEBUG": "client"})
    wait_for_toplevel(app)
    check(app.running(), f"tolve on Wayland ended early\n{app.output()}")
    check(not session.screen.find_windows(MAIN_TITLE, viewable=False),
          "with the Wayland platform forced, the main window is an X window on Xwayland")
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "a SIGTERM on Wayland", mark_file(marks))


class Keyboard:
    """Real key presses for Wayland clients: a remote-desktop session of mutter's own, on its bus.
    Wayland has no round trip to the client's widgets; the client's own protocol log
    (WAYLAND_DEBUG) tells what reached it."""

    SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
    SHIFT, MENU = 0xFFE1, 0xFF67
    # wl_keyboard@7 in libwayland before 1.23, wl_keyboard#7 since.
    ENTER = re.compile(r"wl_keyboard[@#]\d+\.enter\(")
    LEAVE = re.compile(r"wl_keyboard[@#]\d+\.leave\(")
    KEY = re.compile(r"wl_keyboard[@#]\d+\.key\(")

    def __init__(self, mutter, app):
        from gi.repository import Gio, GLib
        self._variant = GLib.Variant
        self._app = app
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        # The session lasts as long as this connection.
        self._bus = Gio.DBusConnection.new_for_address_sync(
            mutter.environment["DBUS_SESSION_BUS_ADDRESS"], flags, None, None)
        self._path = self._call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                                "CreateSession").unpack()[0]
        self._call(self._path, self.SESSION, "Start")

    def _call(self, path, interface, method, arguments=None):
        return self._bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, arguments,
                                   None, 0, int(harness.DEFAULT_TIMEOUT * 1000), None)

    def count(self, pattern):
        return len(pattern.findall(self._app.output()))

    def wait_for(self, pattern, count, what):
        harness.wait_until(lambda: self.count(pattern) >= count, harness.DEFAULT_TIMEOUT, what, 0.05)

    def _press_and_release(self, keysym):
        for pressed in (True, False):
            self._call(self._path, self.SESSION, "NotifyKeyboardKeysym", self._variant("(ub)", (keysym, pressed)))

    def key(self, keysym):
        """Presses and releases a key; returns once the client has both."""
        wanted = self.count(self.KEY) + 2
        self._press_and_release(keysym)
        self.wait_for(self.KEY, wanted, f"the key {keysym:#x} to reach the calendar")

    def warm_up(self):
        """Shift, which does nothing in the calendar, until one reaches it: mutter gives its
        seat a keyboard only at the first key of a remote-desktop session, and drops that key;
        and a key reaches the main window only once it has the keyboard focus."""
        def reached():
            before = self.count(self.KEY)
            self._press_and_release(self.SHIFT)
            try:
                harness.wait_until(lambda: self.count(self.KEY) > before, 1, "Shift to reach the calendar", 0.05)
                return True
            except harness.Timeout:
                return False
        harness.wait_until(reached, harness.DEFAULT_TIMEOUT, "a first key to reach the calendar", 0)

    def close(self):
        self._call(self._path, self.SESSION, "Stop")
        self._bus.close_sync(None)


def keys_on_wayland(session):
    app = session.start_on("wayland", files={"tolve.ini": mark_file([])}, env={"WAYLAND_DEBUG": "client"})
    keyboard = Keyboard(session.mutter, app)
    try:
        keyboard.warm_up()
        # With no mark, the focus starts on today's cell.
        keyboard.key(Keyboard.MENU)
        wait_for_file(app, mark_file([(TODAY, 1, "")]), "the Menu key on today's cell marked it")
        keyboard.wait_for(Keyboard.ENTER, 2, "the note dialog to get the keyboard")
        for letter in "Gym":
            keyboard.key(ord(letter))
    finally:
        keyboard.close()
    check(app.running(), f"tolve on Wayland ended under the keys\n{app.output()[-4000:]}")
    app.send_signal(signal.SIGTERM)
    check_ended_cleanly(app, "a SIGTERM on Wayland with the note dialog open", mark_file([(TODAY, 1, "")]))


def launch_token(screen):
    """The token of a launch as a launcher announces it: an X11 startup-notification sequence,
    timed now by the X server, whose ID mutter also takes as an xdg-activation token."""
    from Xlib import X, Xatom
    from Xlib.protocol import event
    sender = screen.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
    try:
        sender.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"tolve-e2e")
        screen.d.flush()
        now = screen.wait_event(lambda e: e.type == X.PropertyNotify and e.window.id == sender.id,
                                harness.DEFAULT_TIMEOUT, "the X server's time").time
        token = f"tolve-e2e-{os.getpid()}_TIME{now}"
        message = f"new: ID={token} NAME=Tolve SCREEN=0".encode() + b"\0"
        begin, more = (screen.d.intern_atom(name) for name in ("_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"))
        for start in range(0, len(message), 20):
            screen.d.send_event(screen.root, event.ClientMessage(
                window=sender, client_type=begin if start == 0 else more,
                data=(8, message[start:start + 20].ljust(20, b"\0"))), event_mask=X.PropertyChangeMask)
        screen.d.sync()
        return token
    finally:
        sender.destroy()
        screen.d.sync()


def brought_forward_on_wayland(session):
    debug = {"WAYLAND_DEBUG": "client"}
    app = session.start_on("wayland", files={"tolve.ini": mark_file([])}, env=debug)
    keyboard = Keyboard(session.mutter, app)
    try:
        keyboard.warm_up()
        other = session.start_on("wayland", files={"tolve.ini": mark_file([])}, env=debug)
        harness.wait_until(lambda: keyboard.count(Keyboard.LEAVE) >= 1, harness.DEFAULT_TIMEOUT,
                           "the other calendar's window to take the keyboard", 0.05)
        entered = keyboard.count(Keyboard.ENTER)

        second = session.start_on("wayland", binary=app.exe, copy=False, home=app.home)
        status = second.wait_exit()
        check(status == 0, f"the second copy without a token ended with status {status}\n{second.output()}")
        time.sleep(1)
        check(keyboard.count(Keyboard.ENTER) == entered,
              "a second copy without a token brought the window forward: the check below proves nothing")

        second = session.start_on("wayland", binary=app.exe, copy=False, home=app.home,
                                  env={"XDG_ACTIVATION_TOKEN": launch_token(session.screen)})
        status = second.wait_exit()
        check(status == 0, f"the second copy with a token ended with status {status}\n{second.output()}")
        keyboard.wait_for(Keyboard.ENTER, entered + 1, "the main window to come forward, active, with the token")
    finally:
        keyboard.close()
    for calendar in (app, other):
        check(calendar.running(), f"a calendar on Wayland ended early\n{calendar.output()[-4000:]}")
        calendar.send_signal(signal.SIGTERM)
        check_ended_cleanly(calendar, "a SIGTERM on Wayland after a second copy", mark_file([]))


def scenario(session):
    on_xwayland_by_default(session)
    on_wayland_when_forced(session)
    keys_on_wayland(session)
    brought_forward_on_wayland(session)


def left_running():
    """In a process namespace of the test's own (this script its first process): the other
    processes still there, mutter's Xwayland among them should it outlive mutter."""
    if os.getpid() != 1:
        return []
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and entry != "1":
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    command = f.read().replace(b"\0", b" ").decode(errors="replace")
                found.append(f"{entry}: {command}")
            except OSError:
                pass  # ended meanwhile
    return found


if __name__ == "__main__":
    harness.Session = MutterSession
    status = harness.run(scenario)
    # Zombies a reaped parent left go to this first process; they are gone once collected.
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass
    running = left_running()
    if running:
        print("still running after the session ended:\n" + "\n".join(running))
        status = status or 1
    sys.exit(status)
