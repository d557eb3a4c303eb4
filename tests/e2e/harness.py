# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end harness: runs a program under a private Xvfb and drives it with real X input.

A scenario is one script that calls run(scenario); scenario(session) gets a Session that owns the
X server, starts programs with a faked date and cleans everything up. Every wait has a timeout, so a
hung program fails its scenario instead of hanging the test run, and a failing scenario leaves a
screenshot and the program's output beside the test output.

By default no window manager runs: windows sit where the program puts them (client area at the
outer position), and a window only gets keyboard input after Window.focus(). Session(window_manager=
True) runs openbox on the private server with a configuration of its own (see WindowManager), and
window_manager="xfwm4" or "fluxbox" that manager instead; then every input is followed by a round
trip through it, and Window.activate() is the way to the focus.

With --wine-dir (a Windows build's wine/ folder, see tests/windows/wine_prefix.py) the program is a
tolve.exe with its DLLs beside it: each start copies that whole folder and runs it under Wine, in a
fresh copy of the build's prefix that the session ends with `wineserver -k` and removes. Its
windows are ordinary X windows, driven and read like the Linux program's.
"""

import argparse
import ctypes
import fcntl
import glob
import os
import pwd
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest

DEFAULT_TIMEOUT = 10.0
SCREEN_SIZE = (1920, 1080)


class Timeout(AssertionError):
    """Something the scenario waited for did not happen in time."""


class ScenarioTimeout(AssertionError):
    """The scenario as a whole ran out of the time its --timeout gave it. Not a Timeout, so
    that a scenario waiting for something that may not happen never takes it for its own."""


def check(condition, message):
    """An assertion that survives `python3 -O`."""
    if not condition:
        raise AssertionError(message)


def wait_until(probe, timeout, what, interval=0.01):
    """Calls probe() until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Timeout(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def output_log():
    """A file for a process's output, read while the process runs. The process shares the
    file's offset: without O_APPEND, what it writes while a read has gone back to the start
    lands over what it wrote before."""
    log = tempfile.TemporaryFile()
    fcntl.fcntl(log.fileno(), fcntl.F_SETFL, fcntl.fcntl(log.fileno(), fcntl.F_GETFL) | os.O_APPEND)
    return log


def _die_with_parent():
    # Runs in the child before exec: if the harness is killed (a CI timeout), the X server and the
    # program under test go with it instead of lingering.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


# ---------------------------------------------------------------------------------------------
# Pixels


class Image:
    """RGB pixels, row by row; (x, y) relative to origin, the image's top-left on the screen."""

    def __init__(self, width, height, rgb, origin=(0, 0)):
        self.width, self.height, self.rgb, self.origin = width, height, rgb, origin

    def pixel(self, x, y):
        check(0 <= x < self.width and 0 <= y < self.height,
              f"pixel ({x}, {y}) lies outside the {self.width} x {self.height} image")
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, width, height):
        check(x >= 0 and y >= 0 and x + width <= self.width and y + height <= self.height,
              f"crop {width} x {height} at ({x}, {y}) leaves the {self.width} x {self.height} image")
        rows = [self.rgb[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + width)]
                for r in range(height)]
        return Image(width, height, bytearray(b"".join(rows)),
                     (self.origin[0] + x, self.origin[1] + y))

    def save_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        stride = 3 * self.width
        raw = b"".join(b"\0" + bytes(self.rgb[r * stride:(r + 1) * stride])
                       for r in range(self.height))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------------
# The X server


class Xvfb:
    """A private X server on a display it chooses itself (-displayfd), so parallel runs never collide."""

    def __init__(self, size=SCREEN_SIZE, timeout=DEFAULT_TIMEOUT):
        self._log = output_log()
        read_end, write_end = os.pipe()
        try:
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self._log,
                stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
        try:
            self.name = ":" + self._read_display_number(read_end, timeout)
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)

    def _read_display_number(self, fd, timeout):
        deadline = time.monotonic() + timeout
        text = b""
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise Timeout(f"Xvfb did not report its display within {timeout:g} s")
            ready, _, _ = select.select([fd], [], [], remaining)
            if ready:
                data = os.read(fd, 64)
                if not data:
                    self._log.seek(0)
                    raise RuntimeError("Xvfb ended before reporting its display:\n"
                                       + self._log.read().decode(errors="replace"))
                text += data
        return text.decode().strip()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self._log.close()


# Openbox's defaults with only what the scenarios use: the Clearlooks frame (a 1 px border and a
# title bar with the close, minimise and maximise buttons), focus on a click and for new windows,
# a title-bar drag that moves, no animated minimise (a frame that shrinks for a while would move
# every window under test), and no key bindings or menus of its own.
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout>
    <animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <doubleClickTime>500</doubleClickTime>
    <context name="Client Titlebar Top Right Bottom Left TLCorner TRCorner BRCorner BLCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Iconify Maximize Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
  <menu><file>none.xml</file></menu>
</openbox_config>
"""


# Fluxbox's own defaults with only what the scenarios need changed: no toolbar or slit taking room
# on the screen, one workspace, focus on a click and for new windows, no animations, and the
# title bar's usual buttons (stick on the left; minimise, maximise and close on the right).
FLUXBOX_INIT = """session.screen0.toolbar.visible: false
session.screen0.slit.autoHide: true
session.screen0.workspaces: 1
session.screen0.focusModel: ClickFocus
session.screen0.focusNewWindows: true
session.screen0.windowPlacement: RowSmartPlacement
session.screen0.titlebar.left: Stick
session.screen0.titlebar.right: Minimize Maximize Close
session.screen0.tabs.usePixmap: false
session.styleFile: /usr/share/fluxbox/styles/Emerge
session.keyFile: ~/.fluxbox/keys
session.appsFile: ~/.fluxbox/apps
session.menuFile: ~/.fluxbox/menu
session.configVersion: 13
"""

# A session bus of the window manager's own, for xfwm4's settings daemon: no service is started
# on demand (so nothing outlives the test unseen), and every client may talk to every other.
PRIVATE_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

XFCONFD = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"


def _stop_process(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class WindowManager:
    """A window manager on the private server: openbox (the default), xfwm4 or fluxbox. Its
    configuration, home and XDG folders are a temporary folder of its own, so the machine's and
    the user's settings are neither read nor changed, and the folder goes with it. With fonts (a
    PrivateFontCache) it draws its titles without touching the machine's font caches either.
    xfwm4 reads its settings from xfconfd over D-Bus: both run on a session bus of their own,
    started here and stopped after the manager."""

    KINDS = ("openbox", "xfwm4", "fluxbox")
    # Fluxbox answers a request for frame extents only about a window it knows, such as the root.
    ROUND_TRIP_ON_ROOT = ("fluxbox",)

    def __init__(self, display_name, fonts=None, kind="openbox"):
        check(kind in self.KINDS, f"no such window manager in the harness: {kind!r}")
        self.name = kind
        self.round_trip_on_root = kind in self.ROUND_TRIP_ON_ROOT
        self.folder = tempfile.mkdtemp(prefix=f"{kind}-e2e-")
        self._helpers = []  # started before the manager, stopped after it, last first
        self._log = output_log()
        self.proc = None
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": display_name,
            "HOME": self.folder,
            "LANG": "C.UTF-8",
        }
        if fonts is not None:
            self.environment["FONTCONFIG_FILE"] = fonts.config
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                     "XDG_RUNTIME_DIR"):
            path = os.path.join(self.folder, name.lower())
            os.mkdir(path, 0o700)
            self.environment[name] = path
        try:
            command = getattr(self, f"_prepare_{kind}")()
            self.proc = self._spawn(command)
        except BaseException:
            self.stop()
            raise

    def _spawn(self, command, **extra):
        return subprocess.Popen(command, env=self.environment, cwd=self.folder,
                                stdin=subprocess.DEVNULL, stdout=self._log,
                                stderr=subprocess.STDOUT, preexec_fn=_die_with_parent, **extra)

    def _prepare_openbox(self):
        config = os.path.join(self.folder, "rc.xml")
        with open(config, "w") as f:
            f.write(OPENBOX_CONFIG)
        return ["openbox", "--sm-disable", "--config-file", config]

    def _prepare_fluxbox(self):
        settings = os.path.join(self.folder, ".fluxbox")
        os.mkdir(settings)
        for name in ("keys", "apps", "menu"):
            open(os.path.join(settings, name), "w").close()
        init = os.path.join(settings, "init")
        with open(init, "w") as f:
            f.write(FLUXBOX_INIT)
        return ["fluxbox", "-rc", init]

    def _prepare_xfwm4(self):
        socket = os.path.join(self.folder, "bus")
        config = os.path.join(self.folder, "bus.conf")
        with open(config, "w") as f:
            f.write(PRIVATE_BUS_CONFIG.format(socket=socket))
        # No accessibility bus, settings database or virtual file system started on the side.
        self.environment.update({"DBUS_SESSION_BUS_ADDRESS": f"unix:path={socket}",
                                 "NO_AT_BRIDGE": "1", "GTK_A11Y": "none",
                                 "GSETTINGS_BACKEND": "memory", "GIO_USE_VFS": "local"})
        self._helpers.append(self._spawn(["dbus-daemon", "--config-file", config, "--nofork",
                                          "--nopidfile"]))
        self._wait_helper(lambda: os.path.exists(socket), "the window manager's session bus")
        self._helpers.append(self._spawn([XFCONFD]))

        def settings_daemon_ready():
            answer = subprocess.run(
                ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                 "--object-path", "/org/freedesktop/DBus",
                 "--method", "org.freedesktop.DBus.NameHasOwner", "org.xfce.Xfconf"],
                env=self.environment, capture_output=True, text=True)
            return "true" in answer.stdout
        self._wait_helper(settings_daemon_ready, "xfconfd on the window manager's bus")
        # No compositing: screenshots read the windows' own pixels, without shadows.
        return ["xfwm4", "--compositor=off", "--sm-client-disable"]

    def _wait_helper(self, probe, what):
        def ready():
            for helper in self._helpers:
                if helper.poll() is not None:
                    raise AssertionError(f"{helper.args[0]} ended with status {helper.returncode} "
                                         f"before {what} was ready:\n{self.output()}")
            return probe()
        wait_until(ready, DEFAULT_TIMEOUT, what, interval=0.02)

    def output(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def stop(self):
        try:
            for proc in [self.proc] + self._helpers[::-1]:
                if proc is not None:
                    _stop_process(proc)
        finally:
            self._log.close()
            shutil.rmtree(self.folder, ignore_errors=True)


class Screen:
    """One connection to the X server: finding windows, XTEST input, screenshots, the pointer."""

    def __init__(self, display_name):
        self.d = xdisplay.Display(display_name)
        self.root = self.d.screen().root
        check(self.d.has_extension("XTEST"), "the X server lacks the XTEST extension")
        # Qt sends its ping replies to the root window for StructureNotify listeners.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        atom = lambda name: self.d.intern_atom(name)
        self.WM_PROTOCOLS = atom("WM_PROTOCOLS")
        self.WM_DELETE_WINDOW = atom("WM_DELETE_WINDOW")
        self.NET_WM_PING = atom("_NET_WM_PING")
        self.NET_WM_NAME = atom("_NET_WM_NAME")
        self.NET_WM_PID = atom("_NET_WM_PID")
        self.UTF8_STRING = atom("UTF8_STRING")
        self.WM_STATE = atom("WM_STATE")
        self.WM_CHANGE_STATE = atom("WM_CHANGE_STATE")
        self.NET_ACTIVE_WINDOW = atom("_NET_ACTIVE_WINDOW")
        self.NET_CLOSE_WINDOW = atom("_NET_CLOSE_WINDOW")
        self.NET_MOVERESIZE_WINDOW = atom("_NET_MOVERESIZE_WINDOW")
        self.NET_WM_STATE = atom("_NET_WM_STATE")
        self.NET_SUPPORTING_WM_CHECK = atom("_NET_SUPPORTING_WM_CHECK")
        self.NET_REQUEST_FRAME_EXTENTS = atom("_NET_REQUEST_FRAME_EXTENTS")
        self.NET_FRAME_EXTENTS = atom("_NET_FRAME_EXTENTS")
        self.MOTIF_WM_HINTS = atom("_MOTIF_WM_HINTS")
        self._ping_stamp = 1000
        self._wm_probe = None  # set once a window manager manages the screen
        geometry = self.root.get_geometry()
        self.size = (geometry.width, geometry.height)

    def close(self):
        self.d.close()

    # --- the window manager

    def wait_for_window_manager(self, manager, timeout=DEFAULT_TIMEOUT):
        """Waits until a window manager has taken the screen (it names its check window on the
        root); from then on every input is followed by a round trip through it."""
        def managed():
            if manager.proc.poll() is not None:
                raise AssertionError(f"the window manager ended with status "
                                     f"{manager.proc.returncode}:\n{manager.output()}")
            return self.root.get_full_property(self.NET_SUPPORTING_WM_CHECK, Xatom.WINDOW)
        wait_until(managed, timeout, "the window manager to manage the screen")
        # An unmapped window of our own whose frame extents we ask for: the manager answers by
        # setting a property on it, which proves it has handled everything sent before. A
        # manager that answers only about windows it knows is asked about the root instead.
        if getattr(manager, "round_trip_on_root", False):
            self.root.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
            self._wm_probe = self.root
        else:
            self._wm_probe = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent,
                                                     X.InputOnly, X.CopyFromParent,
                                                     event_mask=X.PropertyChangeMask)
        # A manager that has only just named itself may still drop requests, so ask until it
        # answers one.
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.wm_round_trip(0.1)
                return
            except Timeout:
                if time.monotonic() > deadline:
                    raise

    def to_window_manager(self, xwin, message_type, data):
        """A client message about xwin to the root window, where a window manager listens."""
        self.d.send_event(self.root, protocol.event.ClientMessage(
            window=xwin, client_type=message_type, data=(32, (list(data) + [0] * 5)[:5])),
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    def wm_round_trip(self, timeout=DEFAULT_TIMEOUT):
        """Barrier through the window manager: it has handled every request and event so far.
        Openbox sometimes leaves a click or a map request waiting until a later event reaches it;
        this is that event. Without a window manager it does nothing."""
        if self._wm_probe is None:
            return
        probe = self._wm_probe
        self.to_window_manager(probe, self.NET_REQUEST_FRAME_EXTENTS, [])

        def is_answer(event):
            return (event.type == X.PropertyNotify and event.window.id == probe.id
                    and event.atom == self.NET_FRAME_EXTENTS)
        self.wait_event(is_answer, timeout, "a round trip through the window manager")

    def _sent(self):
        self.d.sync()
        self.wm_round_trip()

    # --- windows

    def title_of(self, xwin):
        for prop, kind, encoding in ((self.NET_WM_NAME, self.UTF8_STRING, "utf-8"),
                                     (Xatom.WM_NAME, Xatom.STRING, "latin-1")):
            reply = xwin.get_full_property(prop, kind)
            if reply is not None:
                value = reply.value
                return value.decode(encoding, "replace") if isinstance(value, bytes) else value
        return None

    def find_windows(self, title, viewable=True):
        """Every window in the tree whose title is exactly `title`."""
        found = []
        pending = [self.root]
        while pending:
            xwin = pending.pop()
            try:
                children = xwin.query_tree().children
                if xwin != self.root and self.title_of(xwin) == title:
                    if not viewable or xwin.get_attributes().map_state == X.IsViewable:
                        found.append(Window(self, xwin))
                pending.extend(children)
            except (xerror.BadWindow, xerror.BadDrawable):
                pass  # destroyed while we looked
        return found

    def wait_for_window(self, title, timeout=DEFAULT_TIMEOUT, app=None, interval=0.01):
        """The one viewable window titled exactly `title`; fails early if `app` ends meanwhile."""
        def probe():
            if app is not None and app.proc.poll() is not None:
                raise AssertionError(f"{app.name} ended with status {app.proc.returncode} "
                                     f"before showing a window titled {title!r}")
            windows = self.find_windows(title)
            if app is not None:
                # A copy that has just ended can leave its window on a busy server for a
                # while after its exit; it is not the window of the copy started since.
                windows = [w for w in windows if w.pid() in (None, app.pid)]
            check(len(windows) <= 1, f"{len(windows)} windows are titled {title!r}")
            return windows[0] if windows else None
        return wait_until(probe, timeout, f"a window titled {title!r}", interval)

    # --- pixels

    def screenshot(self, rect=None):
        """The screen (or the root-coordinate rectangle (x, y, w, h)) as an Image."""
        x, y, w, h = rect if rect is not None else (0, 0) + self.size
        reply = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        data = reply.data
        check(reply.depth == 24 and len(data) == 4 * w * h,
              f"unexpected image format: depth {reply.depth}, {len(data)} bytes for {w} x {h}")
        rgb = bytearray(3 * w * h)
        if self.d.display.info.image_byte_order == X.LSBFirst:
            rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        else:
            rgb[0::3], rgb[1::3], rgb[2::3] = data[1::4], data[2::4], data[3::4]
        return Image(w, h, rgb, (x, y))

    def pixel(self, x, y):
        return self.screenshot((x, y, 1, 1)).pixel(0, 0)

    def wait_settled(self, rect=None, quiet=0.1, timeout=DEFAULT_TIMEOUT):
        """Screenshots until the pixels have not changed for `quiet` seconds; returns the last one."""
        deadline = time.monotonic() + timeout
        last = self.screenshot(rect)
        since = time.monotonic()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise Timeout(f"the screen kept changing for {timeout:g} s")
            time.sleep(0.02)
            shot = self.screenshot(rect)
            if shot.rgb != last.rgb:
                last, since = shot, time.monotonic()
        return last

    # --- pointer and buttons (root coordinates)

    def pointer(self):
        reply = self.root.query_pointer()
        return reply.root_x, reply.root_y

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self._sent()

    def press(self, x, y, button=1):
        self.move(x, y)
        xtest.fake_input(self.d, X.ButtonPress, button)
        self._sent()

    def release(self, x, y, button=1):
        self.move(x, y)
        xtest.fake_input(self.d, X.ButtonRelease, button)
        self._sent()

    def click(self, x, y, button=1):
        self.press(x, y, button)
        self.release(x, y, button)

    def wheel(self, x, y, notches):
        """Positive notches turn the wheel away from the user (button 4), negative toward (5)."""
        button = 4 if notches > 0 else 5
        for _ in range(abs(notches)):
            self.click(x, y, button)

    # --- keyboard

    def _keycode_for(self, keysym):
        """(keycode, needs shift) for a keysym of the current keymap, or None."""
        for keycode, index in self.d.keysym_to_keycodes(keysym):
            if index in (0, 1):
                return keycode, index == 1
        return None

    def _fake_key(self, keycode, shift):
        shift_code = self.d.keysym_to_keycode(XK.XK_Shift_L)
        if shift:
            xtest.fake_input(self.d, X.KeyPress, shift_code)
        xtest.fake_input(self.d, X.KeyPress, keycode)
        xtest.fake_input(self.d, X.KeyRelease, keycode)
        if shift:
            xtest.fake_input(self.d, X.KeyRelease, shift_code)
        self._sent()

    def key(self, combo):
        """Presses and releases a key by keysym name, with modifiers: "Return", "ctrl+shift+Tab"."""
        names = combo.split("+")
        keys = []
        for name in names:
            name = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}.get(name.lower(), name)
            keysym = XK.string_to_keysym(name)
            check(keysym != X.NoSymbol, f"unknown key name {name!r} in {combo!r}")
            found = self._keycode_for(keysym)
            check(found is not None, f"no key of the keymap gives {name!r}")
            keys.append(found[0])
        for keycode in keys:
            xtest.fake_input(self.d, X.KeyPress, keycode)
        for keycode in reversed(keys):
            xtest.fake_input(self.d, X.KeyRelease, keycode)
        self._sent()

    def type_text(self, text, barrier=None):
        """Types text key by key. Characters the keymap lacks are bound to spare keycodes for the
        time of the typing; `barrier` (e.g. Window.ping) then makes sure the program has taken the
        new bindings before the first key and has read every key before they are undone."""
        keysyms = []
        for char in text:
            if char == "\n":
                keysyms.append(XK.XK_Return)
            elif char == "\t":
                keysyms.append(XK.XK_Tab)
            elif 0x20 <= ord(char) <= 0x7E or 0xA0 <= ord(char) <= 0xFF:
                keysyms.append(ord(char))
            else:
                keysyms.append(0x01000000 | ord(char))
        keys = {keysym: self._keycode_for(keysym) for keysym in keysyms}
        missing = [keysym for keysym, found in keys.items() if found is None]
        if missing:
            check(barrier is not None, f"typing {text!r} needs a barrier")
            spare = self._spare_keycodes()
            check(len(spare) >= len(missing), f"too few free keycodes to type {text!r}")
            for keysym, keycode in zip(missing, spare):
                self.d.change_keyboard_mapping(keycode, [(keysym, keysym)])
                keys[keysym] = (keycode, False)
            self.d.sync()
            # Qt rereads the keymap after the change notices; a round trip alone does not always
            # cover that, so give it a moment before the first key.
            barrier()
            time.sleep(0.2)
            barrier()
        try:
            for keysym in keysyms:
                self._fake_key(*keys[keysym])
        finally:
            if missing:
                barrier()
                for keycode in spare[:len(missing)]:
                    self.d.change_keyboard_mapping(keycode, [(X.NoSymbol, X.NoSymbol)])
                self.d.sync()

    def _spare_keycodes(self):
        first = self.d.display.info.min_keycode
        count = self.d.display.info.max_keycode - first + 1
        mapping = self.d.get_keyboard_mapping(first, count)
        return [first + i for i, syms in enumerate(mapping) if not any(syms)][::-1]

    # --- events

    def wait_event(self, match, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            while self.d.pending_events():
                event = self.d.next_event()
                if match(event):
                    return event
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise Timeout(f"timed out after {timeout:g} s waiting for {what}")
            select.select([self.d.fileno()], [], [], remaining)


class Window:
    """A top-level window of the program under test; coordinates are relative to its client area."""

    def __init__(self, screen, xwin):
        self.screen, self.xwin = screen, xwin

    @property
    def title(self):
        return self.screen.title_of(self.xwin)

    def geometry(self):
        """(x, y, width, height) of the client area, x and y on the screen."""
        g = self.xwin.get_geometry()
        origin = self.screen.root.translate_coords(self.xwin, 0, 0)
        return origin.x, origin.y, g.width, g.height

    def pid(self):
        """The process that says it owns the window (_NET_WM_PID), or None."""
        try:
            reply = self.xwin.get_full_property(self.screen.NET_WM_PID, Xatom.CARDINAL)
        except xerror.BadWindow:
            return None
        return reply.value[0] if reply is not None and len(reply.value) else None

    def viewable(self):
        try:
            return self.xwin.get_attributes().map_state == X.IsViewable
        except xerror.BadWindow:
            return False

    def to_screen(self, x, y):
        gx, gy, _, _ = self.geometry()
        return gx + x, gy + y

    def focus(self, timeout=DEFAULT_TIMEOUT):
        """Gives the window the input focus, as a window manager would on activation."""
        self.screen.d.set_input_focus(self.xwin, X.RevertToParent, X.CurrentTime)
        self.screen.d.sync()
        wait_until(lambda: self.screen.d.get_input_focus().focus == self.xwin, timeout,
                   f"the input focus on {self.title!r}")
        self.ping()

    # --- through the window manager

    def activate(self, timeout=DEFAULT_TIMEOUT):
        """Asks the window manager to activate the window (_NET_ACTIVE_WINDOW, as a taskbar
        does) and waits until it holds the input focus."""
        s = self.screen
        deadline = time.monotonic() + timeout
        while True:
            s.to_window_manager(self.xwin, s.NET_ACTIVE_WINDOW, [2, X.CurrentTime, 0])
            s.wm_round_trip(timeout)
            try:
                # A window that maps meanwhile may take the focus right after; ask again then.
                wait_until(lambda: s.d.get_input_focus().focus == self.xwin,
                           min(0.5, max(0.0, deadline - time.monotonic())),
                           f"the input focus on {self.title!r}")
                break
            except Timeout:
                if time.monotonic() >= deadline:
                    raise Timeout(f"timed out after {timeout:g} s waiting for the input focus "
                                  f"on {self.title!r}") from None
        self.ping(timeout)

    def minimise(self, timeout=DEFAULT_TIMEOUT):
        """What a title bar's minimise button does: WM_CHANGE_STATE IconicState to the root."""
        s = self.screen
        s.to_window_manager(self.xwin, s.WM_CHANGE_STATE, [3])
        s.wm_round_trip(timeout)

    def move_frame(self, x, y, timeout=DEFAULT_TIMEOUT):
        """Asks the window manager to put the outer frame's top-left at (x, y) on the screen
        (_NET_MOVERESIZE_WINDOW, north-west gravity, as a pager does)."""
        s = self.screen
        north_west, with_x, with_y, from_pager = 1, 1 << 8, 1 << 9, 2 << 12
        s.to_window_manager(self.xwin, s.NET_MOVERESIZE_WINDOW,
                            [north_west | with_x | with_y | from_pager, x, y, 0, 0])
        s.wm_round_trip(timeout)

    def close_through_window_manager(self, timeout=DEFAULT_TIMEOUT):
        """What a pager's close does: _NET_CLOSE_WINDOW; the manager sends WM_DELETE_WINDOW."""
        s = self.screen
        s.to_window_manager(self.xwin, s.NET_CLOSE_WINDOW, [X.CurrentTime, 2])
        s.wm_round_trip(timeout)

    def frame(self):
        """The outermost window holding this one below the root: the manager's frame, or the
        window itself when none frames it."""
        xwin = self.xwin
        while True:
            parent = xwin.query_tree().parent
            if parent.id == self.screen.root.id:
                return xwin
            xwin = parent

    def frame_geometry(self):
        """(x, y, width, height) of the outer frame on the screen."""
        frame = self.frame()
        g = frame.get_geometry()
        origin = self.screen.root.translate_coords(frame, 0, 0)
        return origin.x, origin.y, g.width, g.height

    def motif_hints(self):
        """_MOTIF_WM_HINTS as (flags, functions, decorations, input mode, status), or None."""
        s = self.screen
        reply = self.xwin.get_full_property(s.MOTIF_WM_HINTS, X.AnyPropertyType)
        return None if reply is None else tuple(reply.value)

    def net_wm_state(self):
        """The names in _NET_WM_STATE ("_NET_WM_STATE_HIDDEN", ...), as a set."""
        reply = self.xwin.get_full_property(self.screen.NET_WM_STATE, Xatom.ATOM)
        if reply is None:
            return set()
        return {self.screen.d.get_atom_name(atom) for atom in reply.value}

    def wm_state(self):
        """WM_STATE's state: 0 withdrawn, 1 normal, 3 iconic; None while no manager set it."""
        s = self.screen
        reply = self.xwin.get_full_property(s.WM_STATE, s.WM_STATE)
        return None if reply is None or not len(reply.value) else reply.value[0]

    # --- input in client coordinates

    def move(self, x, y):
        self.screen.move(*self.to_screen(x, y))

    def press(self, x, y, button=1):
        self.screen.press(*self.to_screen(x, y), button)

    def release(self, x, y, button=1):
        self.screen.release(*self.to_screen(x, y), button)

    def click(self, x, y, button=1):
        self.screen.click(*self.to_screen(x, y), button)

    def wheel(self, x, y, notches):
        self.screen.wheel(*self.to_screen(x, y), notches)

    def key(self, combo):
        self.screen.key(combo)

    def type_text(self, text):
        self.screen.type_text(text, barrier=self.ping)

    def pointer(self):
        """The pointer position relative to the client area."""
        px, py = self.screen.pointer()
        gx, gy, _, _ = self.geometry()
        return px - gx, py - gy

    # --- synchronisation

    def ping(self, timeout=DEFAULT_TIMEOUT):
        """One _NET_WM_PING round trip: the program has read everything sent before it."""
        s = self.screen
        s._ping_stamp += 1
        stamp = s._ping_stamp
        s.d.send_event(self.xwin, protocol.event.ClientMessage(
            window=self.xwin, client_type=s.WM_PROTOCOLS,
            data=(32, [s.NET_WM_PING, stamp, self.xwin.id, 0, 0])), event_mask=0)
        s.d.flush()

        def is_reply(event):
            return (event.type == X.ClientMessage and event.window.id == s.root.id
                    and event.client_type == s.WM_PROTOCOLS
                    and event.data[1][0] == s.NET_WM_PING and event.data[1][1] == stamp)
        s.wait_event(is_reply, timeout, f"the answer to a ping of {self.title!r}")

    def idle(self, timeout=DEFAULT_TIMEOUT, quiet=0.1):
        """Barrier: all input so far handled and the window painted; returns its screenshot."""
        # Qt answers the first ping before its widgets see input read in the same batch.
        self.ping(timeout)
        self.ping(timeout)
        return self.screen.wait_settled(self.geometry(), quiet, timeout)

    def screenshot(self):
        return self.screen.screenshot(self.geometry())

    # --- closing

    def request_close(self):
        """What the title-bar close box does: WM_PROTOCOLS / WM_DELETE_WINDOW."""
        s = self.screen
        s.d.send_event(self.xwin, protocol.event.ClientMessage(
            window=self.xwin, client_type=s.WM_PROTOCOLS,
            data=(32, [s.WM_DELETE_WINDOW, X.CurrentTime, 0, 0, 0])), event_mask=0)
        s.d.sync()


# ---------------------------------------------------------------------------------------------
# The program under test


def faketime_library():
    path = os.environ.get("TOLVE_FAKETIME_LIB")
    if path:
        return path
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1"))
    check(found, "libfaketimeMT.so.1 not found (Debian package faketime)")
    return found[0]


def asan_options_under_faketime(options):
    """AddressSanitizer's options for a program that also preloads libfaketime.

    The sanitizer's allocator reads the monotonic clock to pace its returns of memory to the
    system, and may do so from a free() inside libfaketime's own start (its dlsym calls), whose
    clock_gettime then waits for that very start: Debian 13's libfaketime with GCC 14's
    runtime hangs there before main. Never returning memory early leaves every check as it is."""
    kept = [o for o in options.split(":")
            if o and not o.startswith("allocator_release_to_os_interval_ms=")]
    return ":".join(kept + ["allocator_release_to_os_interval_ms=-1"])


class PrivateFontCache:
    """A fontconfig setup whose cache folder is searched and written before the machine's.

    Under a faked clock, fontconfig takes the machine's caches for stale and, run as root, rewrites
    them with the faked dates; every program started afterwards then rescans all fonts. With this
    file the rebuilt caches land in a folder of the session's own, removed with it, and the machine's
    caches are only read. The fonts and every other setting stay the machine's."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="fontconfig-e2e-")
        self.cache = os.path.join(self.folder, "cache")
        self.config = os.path.join(self.folder, "fonts.conf")
        os.mkdir(self.cache, 0o700)
        with open(self.config, "w") as f:
            f.write('<?xml version="1.0"?>\n'
                    '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                    "<fontconfig>\n"
                    f"  <cachedir>{self.cache}</cachedir>\n"
                    "  <include>/etc/fonts/fonts.conf</include>\n"
                    "</fontconfig>\n")
        os.chmod(self.folder, 0o755)
        os.chmod(self.config, 0o644)

    def allow(self, account):
        """Lets a program run as another account write the cache (the latest such account)."""
        os.chown(self.cache, account.pw_uid, account.pw_gid)

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class App:
    """A program copied into a fresh folder of its own and started from another directory.

    With copy=False the program runs where it is (an installed one) and its folder is never
    removed; with user= it runs as that account, in that account's home unless home= says else.
    With wine= (a wine_prefix.Clone) it is a Windows program run under Wine in that prefix, and
    a copy takes the program's whole folder, its DLLs and plugins. In env, a name given None is
    left out of the program's environment."""

    def __init__(self, binary, display, *, date="2019-08-01 09:00:00", tz="UTC", files=None,
                 env=None, args=(), home=None, copy=True, user=None, fonts=None, wine=None):
        self.name = os.path.basename(binary)
        self._copied = copy
        if copy:
            self.folder = tempfile.mkdtemp(prefix=f"{self.name}-e2e-")
            self.exe = os.path.join(self.folder, self.name)
            if wine is None:
                shutil.copy2(binary, self.exe)
            else:
                # Marks a run of the folder itself left there stay behind.
                shutil.copytree(os.path.dirname(binary), self.folder, symlinks=True,
                                dirs_exist_ok=True,
                                ignore=shutil.ignore_patterns("tolve.ini*", "tolve-*.ini"))
        else:
            check(not files, "files= needs a copied program: an installed one's folder is not ours")
            self.exe = os.path.abspath(binary)
            self.folder = os.path.dirname(self.exe)
        for relative, content in (files or {}).items():
            self.write_file(relative, content)
        account = None
        if user is not None:
            account = pwd.getpwnam(user)
            if home is None:
                home = account.pw_dir
        # Working directory and home apart from the program's folder: files the program keeps
        # beside itself must not land in the current directory. A given home is kept (and with it
        # caches such as fontconfig's), a fresh one is removed with the folder.
        self._own_home = home is None
        self.home = tempfile.mkdtemp(prefix=f"{self.name}-e2e-home-") if home is None else home
        runtime = os.path.join(self.home, "runtime")
        self.runtime = runtime
        os.makedirs(runtime, 0o700, exist_ok=True)
        if account is not None:
            os.chown(runtime, account.pw_uid, account.pw_gid)
            if fonts is not None:
                fonts.allow(account)
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "DISPLAY": display,
            "TZ": tz,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_SCALE_FACTOR": "1",
            "QT_ENABLE_HIGHDPI_SCALING": "0",
            # No session bus: left unset, a program's first use of it (Qt's accessibility bridge
            # at start) launches one of its own through dbus-launch, which outlives the test.
            # A scenario that needs a bus passes its own address in env.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/tolve-e2e-no-session-bus",
        }
        if fonts is not None:
            environment["FONTCONFIG_FILE"] = fonts.config
        # A sanitized build needs its runtime loaded before anything else, faketime included.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                environment[name] = os.environ[name]
        first = os.environ.get("TOLVE_E2E_PRELOAD")
        if first:
            environment["LD_PRELOAD"] = first
        if date is not None:
            environment.update({
                "LD_PRELOAD": ":".join(filter(None, [first, faketime_library()])),
                "FAKETIME": "@" + date,  # starts at that moment, then runs on
                "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            })
        if wine is not None:
            environment["QT_QPA_PLATFORM"] = "windows"
            # Wine compares its prefix's time stamps with its own files' at every start; faked,
            # they would make it rebuild the prefix each time.
            environment["NO_FAKE_STAT"] = "1"
            environment = wine.environment(environment, display)
        # A value of None takes the variable out: "not set" is not the same as "set empty".
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        # After env, whose own ASAN_OPTIONS (the Wayland scenarios') would otherwise drop it.
        if date is not None and first:
            environment["ASAN_OPTIONS"] = asan_options_under_faketime(environment.get("ASAN_OPTIONS", ""))
        self._log = output_log()
        self.started = time.monotonic()
        before_exec = _die_with_parent
        if account is not None:
            environment.update({"USER": user, "LOGNAME": user})

            def before_exec():
                # Changing the user clears the parent-death signal, so it is set afterwards.
                os.setgroups([])
                os.setgid(account.pw_gid)
                os.setuid(account.pw_uid)
                _die_with_parent()
        command = [self.exe, *args] if wine is None else ["wine", self.exe, *args]
        self.proc = subprocess.Popen(command, cwd=self.home, env=environment,
                                     stdin=subprocess.DEVNULL, stdout=self._log,
                                     stderr=subprocess.STDOUT, preexec_fn=before_exec)
        self.pid = self.proc.pid

    def path(self, relative):
        """A path inside the program's own folder."""
        return os.path.join(self.folder, relative)

    def lock_files(self):
        """The mark files' locks in the program's runtime folder, where it keeps them."""
        return sorted(os.path.join(self.runtime, name) for name in os.listdir(self.runtime)
                      if name.startswith("tolve-") and name.endswith(".lock"))

    def write_file(self, relative, content, mode=None):
        path = self.path(relative)
        with open(path, "wb") as f:
            f.write(content.encode() if isinstance(content, str) else content)
        if mode is not None:
            os.chmod(path, mode)

    def read_file(self, relative):
        with open(self.path(relative), "rb") as f:
            return f.read()

    def output(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def running(self):
        return self.proc.poll() is None

    def send_signal(self, signum):
        self.proc.send_signal(signum)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit status (negative: killed by that signal); fails if the program keeps running."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"{self.name} still running {timeout:g} s after it was asked to end")

    def rss_kib(self):
        """Resident memory (VmRSS) in KiB."""
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError(f"no VmRSS for process {self.pid}")

    def stop(self, keep_files=False):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self._log.close()
        if not keep_files:
            if self._copied:
                shutil.rmtree(self.folder, ignore_errors=True)
            if self._own_home:
                shutil.rmtree(self.home, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# Scenarios


class Session:
    """An X server, a connection to it, and the programs started on it."""

    def __init__(self, binary=None, screen_size=SCREEN_SIZE, private_fonts=True,
                 window_manager=False, wine_dir=None, wine_user=None):
        """private_fonts=False leaves the programs the machine's own fontconfig setup, as a user
        has it: only for runs at the real date, such as the start-up benchmark's.
        window_manager=True runs openbox on the server before any program starts, and a name
        (one of WindowManager.KINDS) that window manager.
        wine_dir= runs the programs under Wine in a fresh copy of that folder's prefix, owned
        by wine_user when given."""
        self.binary = binary
        self.apps = []
        self.wm = None
        self.wine = None
        self.artifacts = "."  # where a scenario leaves files worth keeping, such as screenshots
        self.fonts = PrivateFontCache() if private_fonts else None
        try:
            self.xvfb = Xvfb(screen_size)
        except BaseException:
            self._remove_fonts()
            raise
        try:
            self.screen = Screen(self.xvfb.name)
        except BaseException:
            self.xvfb.stop()
            self._remove_fonts()
            raise
        if window_manager:
            try:
                kind = "openbox" if window_manager is True else window_manager
                self.wm = WindowManager(self.xvfb.name, self.fonts, kind)
                self.screen.wait_for_window_manager(self.wm)
            except BaseException:
                self.close()
                raise
        if wine_dir is not None:
            try:
                sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                "..", "windows"))
                import wine_prefix
                self.wine = wine_prefix.Clone(wine_prefix.WineFolder(wine_dir), wine_user)
                # Wine answers a ping to the root window for SubstructureNotify listeners.
                self.screen.root.change_attributes(
                    event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
            except BaseException:
                self.close()
                raise

    def _remove_fonts(self):
        if self.fonts is not None:
            self.fonts.remove()

    def start(self, binary=None, **options):
        """Starts a program (by default the one under test); options as for App."""
        options.setdefault("fonts", self.fonts)
        options.setdefault("wine", self.wine)
        app = App(binary or self.binary, self.xvfb.name, **options)
        self.apps.append(app)
        return app

    def save_failure(self, stem):
        saved = []
        try:
            shot = f"{stem}.failure.png"
            self.screen.screenshot().save_png(shot)
            saved.append(shot)
        except Exception as e:  # the server itself may be the problem
            print(f"no screenshot: {e}", file=sys.stderr)
        for i, app in enumerate(self.apps):
            log = f"{stem}.{app.name}-{i}.log"
            with open(log, "w") as f:
                status = app.proc.poll()
                f.write(f"# {app.exe}: {'running' if status is None else f'exit status {status}'}"
                        f"; its folder is kept\n")
                f.write(app.output())
            saved.append(log)
        if self.wm is not None:
            log = f"{stem}.{self.wm.name}.log"
            with open(log, "w") as f:
                f.write(self.wm.output())
            saved.append(log)
        return saved

    def close(self, keep_files=False):
        # The font cache folder goes even when stopping something fails (a lost X server).
        try:
            for app in self.apps:
                app.stop(keep_files)
            if self.wine is not None:
                self.wine.remove()
            self.screen.close()
            if self.wm is not None:
                self.wm.stop()
            self.xvfb.stop()
        finally:
            self._remove_fonts()


def _on_alarm(signum, frame):
    raise ScenarioTimeout("the scenario as a whole took too long")


def run(scenario, description=None, screen_size=SCREEN_SIZE, window_manager=False, wine_user=None):
    """Entry point of a scenario script: `scenario.py <program> [--artifacts DIR] [--timeout S]
    [--wine-dir DIR]`. A larger screen_size leaves room for windows drawn at a scale factor
    above 1; window_manager=True runs the scenario under openbox, and a name such as "xfwm4"
    (or --window-manager NAME) under that window manager (see WindowManager); wine_user names
    the account that owns the Wine prefix of a --wine-dir run."""
    parser = argparse.ArgumentParser(description=description or scenario.__doc__)
    parser.add_argument("program", help="the built program to test")
    parser.add_argument("--artifacts", default=".",
                        help="where a failing run leaves its screenshot and logs")
    parser.add_argument("--timeout", type=float, default=60,
                        help="seconds the whole scenario may take")
    parser.add_argument("--window-manager", choices=WindowManager.KINDS,
                        help="the window manager to run under, in place of the scenario's own")
    parser.add_argument("--wine-dir",
                        help="a Windows build's wine/ folder: the program is a tolve.exe run "
                             "under Wine")
    options = parser.parse_args()
    stem = os.path.join(options.artifacts,
                        os.path.splitext(os.path.basename(sys.argv[0]))[0])
    if options.window_manager:
        window_manager = options.window_manager
        stem += f".{window_manager}"

    signal.signal(signal.SIGALRM, _on_alarm)
    signal.setitimer(signal.ITIMER_REAL, options.timeout)
    session = None
    failed = True
    try:
        session = Session(os.path.abspath(options.program), screen_size,
                          window_manager=window_manager, wine_dir=options.wine_dir,
                          wine_user=wine_user)
        session.artifacts = options.artifacts
        scenario(session)
        signal.setitimer(signal.ITIMER_REAL, 0)
        failed = False
        print("passed")
        return 0
    except BaseException:
        signal.setitimer(signal.ITIMER_REAL, 0)
        traceback.print_exc()
        if session is not None:
            for path in session.save_failure(stem):
                print(f"saved {os.path.abspath(path)}", file=sys.stderr)
        return 1
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        if session is not None:
            session.close(keep_files=failed)
