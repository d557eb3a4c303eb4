# SPDX-License-Identifier: GPL-3.0-or-later
"""Two Syncthing instances on loopback sharing one folder each, as two machines syncing the
calendar's folder would.

Each instance has a home of its own (keys, configuration, database) inside the test's folder and
talks to nothing but its peer: no global or local discovery, no relays, no NAT traversal, no
usage or crash reports, no upgrades; its GUI/REST API and its listen address are loopback ports
the test picked. Each runs in a process group of its own, ended as a whole by stop()."""

import copy
import ctypes
import json
import os
import secrets
import signal
import socket
import subprocess
import time
import urllib.error
import urllib.request
import xml.etree.ElementTree as ET

import harness
from harness import check, wait_until

FOLDER_ID = "tolve-program"
# The watcher gathers changes this long before a scan; a full rescan also runs this often.
WATCH_DELAY_S = 1
RESCAN_S = 5

# Options a test run must not leave at their defaults: all of them reach out of the machine.
OFFLINE_OPTIONS = {
    "globalAnnounceEnabled": "false",
    "localAnnounceEnabled": "false",
    "relaysEnabled": "false",
    "natEnabled": "false",
    "urAccepted": "-1",
    "autoUpgradeIntervalH": "0",
    "crashReportingEnabled": "false",
    "announceLANAddresses": "false",
    "startBrowser": "false",
    # The peer is dialled again this often until it answers.
    "reconnectionIntervalS": "1",
    "setLowPriority": "false",
}


def free_port():
    """A loopback TCP port no one listens on now."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _own_group_dying_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _set(parent, tag, text):
    for old in parent.findall(tag):
        parent.remove(old)
    ET.SubElement(parent, tag).text = text


class Syncthing:
    """One instance: generated keys in a home under root, then configured and started by link()."""

    def __init__(self, root, name, folder):
        self.name = name
        self.folder = folder
        self.home = os.path.join(root, f"syncthing-{name}")
        self.gui_port = free_port()
        self.listen_port = free_port()
        self.api_key = secrets.token_urlsafe(24)
        self.proc = None
        self.pgid = None
        self._log = harness.output_log()
        os.makedirs(self.home, 0o700)
        generated = subprocess.run(
            ["syncthing", "generate", f"--home={self.home}", "--no-default-folder",
             "--skip-port-probing"],
            env=self._environment(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, timeout=harness.DEFAULT_TIMEOUT)
        check(generated.returncode == 0,
              f"syncthing generate for {name} failed:\n{generated.stdout.decode(errors='replace')}")
        self.config_path = os.path.join(self.home, "config.xml")
        self.device_id = ET.parse(self.config_path).getroot().find("device").get("id")

    def _environment(self):
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "LANG": "C.UTF-8",
            "TMPDIR": self.home,
            "STNOUPGRADE": "1",
            "STNORESTART": "1",  # no monitor process: the started process is Syncthing itself
            "STNODEFAULTFOLDER": "1",
        }
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            environment[name] = os.path.join(self.home, name.lower())
        return environment

    def configure(self, peer):
        """The generated configuration, taken off the network and linked to peer by a shared folder."""
        tree = ET.parse(self.config_path)
        config = tree.getroot()
        options = config.find("options")
        for tag, value in OFFLINE_OPTIONS.items():
            _set(options, tag, value)
        _set(options, "listenAddress", f"tcp://127.0.0.1:{self.listen_port}")
        for tag in ("globalAnnounceServer", "stunServer"):
            for old in options.findall(tag):
                options.remove(old)
        gui = config.find("gui")
        gui.set("enabled", "true")
        gui.set("tls", "false")
        _set(gui, "address", f"127.0.0.1:{self.gui_port}")
        _set(gui, "apikey", self.api_key)

        # The peer and the folder as the GUI adds them: from the generated defaults.
        defaults = config.find("defaults")
        device = copy.deepcopy(defaults.find("device"))
        device.set("id", peer.device_id)
        device.set("name", peer.name)
        _set(device, "address", f"tcp://127.0.0.1:{peer.listen_port}")
        config.append(device)
        folder = copy.deepcopy(defaults.find("folder"))
        folder.attrib.update(id=FOLDER_ID, label="Tolve", path=self.folder, type="sendreceive",
                             rescanIntervalS=str(RESCAN_S), fsWatcherEnabled="true",
                             fsWatcherDelayS=str(WATCH_DELAY_S))
        for old in folder.findall("device"):
            folder.remove(old)
        for device_id in (self.device_id, peer.device_id):
            shared = ET.SubElement(folder, "device", id=device_id, introducedBy="")
            ET.SubElement(shared, "encryptionPassword")
        config.insert(0, folder)
        tree.write(self.config_path)
        os.chmod(self.config_path, 0o600)
        # The folder's marker: without it Syncthing takes the folder for an unmounted one.
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)

    def start(self):
        self.proc = subprocess.Popen(
            ["syncthing", "serve", f"--home={self.home}", "--no-browser", "--no-restart",
             "--no-upgrade", "--logflags=3"],
            env=self._environment(), cwd=self.home, stdin=subprocess.DEVNULL, stdout=self._log,
            stderr=subprocess.STDOUT, start_new_session=True,
            preexec_fn=_own_group_dying_with_parent)
        self.pgid = self.proc.pid

    def output(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def rest(self, method, path, timeout=harness.DEFAULT_TIMEOUT):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui_port}{path}", method=method,
                                         headers={"X-API-Key": self.api_key})
        # Loopback only: no proxy from the environment may see the key.
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(request, timeout=timeout) as reply:
            body = reply.read()
        return json.loads(body) if body else None

    def _answer(self, path):
        if self.proc.poll() is not None:
            raise AssertionError(f"syncthing {self.name} ended with status {self.proc.returncode}:\n"
                                 f"{self.output()}")
        try:
            return self.rest("GET", path, timeout=1)
        except (urllib.error.URLError, ConnectionError, socket.timeout):
            return None

    def wait_ready(self, timeout=harness.DEFAULT_TIMEOUT):
        wait_until(lambda: self._answer("/rest/system/ping"), timeout,
                   f"syncthing {self.name}'s REST API", interval=0.05)

    def connected_to(self, peer):
        answer = self._answer("/rest/system/connections")
        return bool(answer) and answer["connections"].get(peer.device_id, {}).get("connected")

    def in_sync_with(self, peer):
        """Both sides have scanned and hold the same files: nothing needed here or there."""
        here = self._answer(f"/rest/db/completion?folder={FOLDER_ID}")
        there = self._answer(f"/rest/db/completion?folder={FOLDER_ID}&device={peer.device_id}")
        status = self._answer(f"/rest/db/status?folder={FOLDER_ID}")
        return (bool(here and there and status) and here["needItems"] == 0
                and there["needItems"] == 0 and there["completion"] == 100
                and status["state"] == "idle" and status["needTotalItems"] == 0)

    def scan(self):
        self.rest("POST", f"/rest/db/scan?folder={FOLDER_ID}")

    def stop(self):
        """Ends the whole process group: a graceful end first, then a kill."""
        if self.proc is not None:
            for signum, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(self.pgid, signum)
                except ProcessLookupError:
                    break
                try:
                    self.proc.wait(wait)
                except subprocess.TimeoutExpired:
                    continue
                # The leader gone, a straggler of its group still goes.
                try:
                    os.killpg(self.pgid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                break
            self.proc.wait()
        self._log.close()


def started_pair(root, folder_a, folder_b):
    """Two instances sharing folder_a and folder_b, started; the caller stops them."""
    a = Syncthing(root, "A", folder_a)
    b = Syncthing(root, "B", folder_b)
    a.configure(b)
    b.configure(a)
    a.start()
    try:
        b.start()
    except BaseException:
        a.stop()
        raise
    return a, b


def wait_linked(a, b, timeout=20):
    """Until the two are connected and their folders in sync."""
    a.wait_ready()
    b.wait_ready()
    wait_until(lambda: a.connected_to(b) and b.connected_to(a), timeout,
               "the two syncthing instances to connect", interval=0.1)
    wait_until(lambda: a.in_sync_with(b) and b.in_sync_with(a), timeout,
               "the two folders in sync", interval=0.1)
