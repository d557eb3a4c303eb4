# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scenarios on a Wayland compositor share: a run in namespaces of its own with a fresh
/tmp, so that the compositor's Xwayland meets no other X server, and the note dialog's title bar
as its _MOTIF_WM_HINTS ask for it, and a harness session whose X server is the compositor's
Xwayland."""

import os
import re
import shutil
import subprocess
import sys

import harness
from harness import check

PRIVATE = "TOLVE_E2E_PRIVATE_TMP"
# In a client's protocol log (WAYLAND_DEBUG=client): xdg_toplevel@7 before libwayland 1.23, #7 since.
TOPLEVEL_CONFIGURED = re.compile(r"xdg_toplevel[@#]\d+\.configure\(")
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_MOVE = 4
MWM_BUTTON_FUNCTIONS = 1 | 8 | 16 | 32  # all, minimise, maximise, close
MWM_DECOR_TITLE = 8
MWM_BUTTON_DECORATIONS = 1 | 16 | 32 | 64  # all, menu, minimise, maximise


def in_private_tmp(namespaces=()):
    """Runs this script again in a mount and a network namespace of its own (and the further
    unshare options in namespaces) with a fresh /tmp; its exit status, or None when it cannot."""
    if os.environ.get(PRIVATE) == "1":
        return None
    if os.geteuid() != 0 or not shutil.which("unshare"):
        return None
    inner = ("mount -t tmpfs -o mode=1777 tolve-e2e /tmp && mkdir -m 1777 /tmp/.X11-unix && "
             'exec "$@"')
    return subprocess.call(["unshare", "--mount", "--net", "--propagation", "private", *namespaces,
                            "sh", "-c", inner, "sh", sys.executable, *sys.argv],
                           env={**os.environ, PRIVATE: "1"})


def check_title_bar(dialog):
    hints = dialog.motif_hints()
    check(hints is not None, "the note dialog has no _MOTIF_WM_HINTS on Xwayland")
    flags, functions, decorations = hints[:3]
    check(flags & MWM_HINTS_FUNCTIONS and functions & MWM_FUNC_MOVE and not functions & MWM_BUTTON_FUNCTIONS,
          f"the note dialog's hints allow the functions {functions:#x} (flags {flags:#x})")
    check(flags & MWM_HINTS_DECORATIONS and decorations & MWM_DECOR_TITLE and not decorations & MWM_BUTTON_DECORATIONS,
          f"the note dialog's hints ask for the decorations {decorations:#x} (flags {flags:#x})")


class CompositorSession(harness.Session):
    """A harness session whose X server is a Wayland compositor's Xwayland: start_compositor()
    starts it, connect() then opens the session's X connection to it."""

    def __init__(self, binary=None, *args, **kwargs):
        self.binary = binary
        self.apps = []
        self.wm = None
        self.wine = None
        self.artifacts = "."
        self.fonts = harness.PrivateFontCache()
        try:
            self.xvfb = self.start_compositor()
        except BaseException:
            self._remove_fonts()
            raise
        try:
            self.connect()
        except BaseException:
            self.xvfb.stop()
            self._remove_fonts()
            raise

    def start_wayland_client(self, platform, env, **options):
        """The calendar with Qt's Wayland platform at hand, its environment env."""
        # In the sanitized build: Mesa's EGL driver, which Qt's Wayland platform loads, keeps what
        # it allocates for the life of the process, from code without frame pointers; only the
        # slow unwinder reaches the frames the leak suppressions name.
        if platform == "wayland" and "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        return self.start(env=env, **options)


def wait_for_toplevel(app):
    """Until the compositor has configured the calendar's first toplevel, started with
    WAYLAND_DEBUG=client: its main window is shown, so the start is over and a signal now
    reaches the calendar's own handling, however slowly a loaded machine started it."""
    harness.wait_until(lambda: TOPLEVEL_CONFIGURED.search(app.output()) or not app.running(),
                       harness.DEFAULT_TIMEOUT, "the calendar's main window on Wayland", 0.05)
