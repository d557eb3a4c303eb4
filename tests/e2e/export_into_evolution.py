#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The export taken into evolution-data-server, the store of GNOME Calendar and Evolution, run
headless on a session bus of the test's own, with a home and XDG folders of its own, so that the
machine's calendars and settings are left as they were.

1. A first export goes into a new local calendar as Evolution imports a file (METHOD:PUBLISH,
   e_cal_client_receive_objects): every marked day with its note and kind.
2. A note changed and a day added, the mark file saved later, and exported again: the same
   calendar now holds the new note and the new day, each event the later version (a higher
   SEQUENCE; the store stamps LAST-MODIFIED itself), and nothing twice. Taking the same export in
   once more changes nothing.
3. GNOME Calendar's own Import creates the events (e_cal_client_create_objects): the store
   refuses a file that holds an event it has already, new days included, whatever the
   SEQUENCE says. The README tells the user so; this keeps that sentence true.

Exits 77, saying why, only where evolution-data-server cannot start here.

    export_into_evolution.py <program>
"""

import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile

SKIP = 77
INSIDE = "--inside-private-bus"
REGISTRY = "/usr/libexec/evolution-source-registry"
FACTORY = "/usr/libexec/evolution-calendar-factory"

FIRST = [(datetime.date(2019, 8, 15), 2, "Dentist 10:30"), (datetime.date(2019, 8, 20), 1, "Old note")]
SECOND = [(datetime.date(2019, 8, 15), 2, "Dentist 10:30"), (datetime.date(2019, 8, 20), 3, "New note"),
          (datetime.date(2019, 9, 1), 1, "Added day")]
FIRST_SAVED = 1767225600  # 2026-01-01 00:00 UTC
SECOND_SAVED = FIRST_SAVED + 90


def skip(reason):
    print(f"SKIP: evolution-data-server cannot start here: {reason}", file=sys.stderr)
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def private_environment(folder):
    """A home, XDG folders and a runtime folder inside `folder`; nothing of the user's."""
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    os.makedirs(home)
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        # Settings in memory only: no dconf database is written or read.
        "GSETTINGS_BACKEND": "memory",
        "LANG": "C.UTF-8",
        "TZ": "UTC",
        "TOLVE_E2E_FOLDER": folder,
    }
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    return env


def outside(program):
    """Starts this script again under dbus-run-session, which ends the bus, and with it every
    service the bus started, when the script ends."""
    for needed in (REGISTRY, FACTORY):
        if not os.path.exists(needed):
            skip(f"{needed} is missing (Debian package evolution-data-server)")
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is missing (Debian package dbus)")
    folder = tempfile.mkdtemp(prefix="tolve-e2e-eds-")
    try:
        env = private_environment(folder)
        # A group of its own, so that a scenario that hangs is ended with every service it started.
        bus = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), INSIDE, program],
                               env=env, start_new_session=True)
        try:
            return bus.wait(timeout=120)
        except subprocess.TimeoutExpired:
            os.killpg(bus.pid, signal.SIGKILL)
            bus.wait()
            fail("the scenario did not end within 120 seconds")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# On the private bus


def mark_file_bytes(marks):
    lines = [" \r\n"] + [f"marked{kind}={day:%Y%m%d} {note}\r\n" for day, kind, note in marks]
    return "".join(lines).encode()


class Tolve:
    """A copy of the program in a folder of its own, its mark file beside it."""

    def __init__(self, program, folder):
        self.folder = os.path.join(folder, "tolve")
        os.mkdir(self.folder)
        self.exe = os.path.join(self.folder, "tolve")
        shutil.copy2(program, self.exe)
        self.mark_path = os.path.join(self.folder, "tolve.ini")

    def save(self, marks, saved_at):
        with open(self.mark_path, "wb") as f:
            f.write(mark_file_bytes(marks))
        os.utime(self.mark_path, (saved_at, saved_at))

    def export(self, name):
        target = os.path.join(self.folder, name)
        result = subprocess.run([self.exe, "--export-ical", target], capture_output=True, timeout=30)
        check(result.returncode == 0, f"the export ended with {result.returncode}: {result.stderr!r}")
        with open(target, encoding="utf-8") as f:
            return f.read()


class Store:
    """evolution-data-server's registry and one local calendar in it, through its own GObject
    bindings."""

    def __init__(self, name):
        import gi
        gi.require_version("EDataServer", "1.2")
        gi.require_version("ECal", "2.0")
        gi.require_version("ICalGLib", "3.0")
        from gi.repository import ECal, EDataServer, GLib, ICalGLib
        self.ECal, self.GLib, self.ICalGLib = ECal, GLib, ICalGLib
        source = EDataServer.Source.new(None, None)
        source.set_display_name(name)
        source.get_extension(EDataServer.SOURCE_EXTENSION_CALENDAR).set_backend_name("local")
        Store.registry.commit_source_sync(source, None)
        # A local calendar never reports itself connected without a network; it works offline,
        # so a short wait opens it (0 would wait for ever).
        self.client = ECal.Client.connect_sync(source, ECal.ClientSourceType.EVENTS, 2, None)

    registry = None

    @staticmethod
    def start():
        """The registry, started by the bus on first use; a failure here is EDS not starting."""
        try:
            import gi
            gi.require_version("EDataServer", "1.2")
            gi.require_version("ECal", "2.0")
            gi.require_version("ICalGLib", "3.0")
            from gi.repository import EDataServer
        except (ImportError, ValueError) as error:
            skip(f"its GObject bindings cannot be loaded ({error}; Debian packages python3-gi, "
                 "gir1.2-edataserver-1.2, gir1.2-ecal-2.0)")
        try:
            Store.registry = EDataServer.SourceRegistry.new_sync(None)
        except Exception as error:  # GLib.Error: the registry did not come up on the bus
            skip(f"its source registry did not start ({error})")

    def events(self, text):
        calendar = self.ICalGLib.Component.new_from_string(text)
        check(calendar is not None, "the export is not iCalendar to libical-glib")
        found = []
        kind = self.ICalGLib.ComponentKind.VEVENT_COMPONENT
        event = calendar.get_first_component(kind)
        while event is not None:
            found.append(event.clone())
            event = calendar.get_next_component(kind)
        return calendar, found

    def import_as_evolution(self, text):
        """As Evolution's importer does: a calendar without METHOD is published."""
        calendar, _ = self.events(text)
        if calendar.get_first_property(self.ICalGLib.PropertyKind.METHOD_PROPERTY) is None:
            calendar.set_method(self.ICalGLib.PropertyMethod.PUBLISH)
        self.client.receive_objects_sync(calendar, self.ECal.OperationFlags.NONE, None)

    def import_as_gnome_calendar(self, text):
        """As GNOME Calendar's Import does: every event created at once. The store's refusal,
        or None."""
        _, events = self.events(text)
        try:
            self.client.create_objects_sync(events, self.ECal.OperationFlags.NONE, None)
        except self.GLib.Error as error:
            return error.message
        return None

    def held(self):
        """date -> (kind, note, SEQUENCE) of every event held."""
        _, components = self.client.get_object_list_as_comps_sync("#t", None)
        held = {}
        for component in components:
            event = component.get_icalcomponent()
            start = event.get_dtstart()
            day = datetime.date(start.get_year(), start.get_month(), start.get_day())
            check(day not in held, f"{day} is held twice")
            categories = event.get_first_property(self.ICalGLib.PropertyKind.CATEGORIES_PROPERTY)
            held[day] = (categories.get_categories() if categories else None, event.get_description(),
                         event.get_sequence())
        return held


def expected(marks):
    return {day: (f"Mark {kind}", note) for day, kind, note in marks}


def days_and_notes(held):
    return {day: value[:2] for day, value in held.items()}


def inside(program):
    folder = os.environ["TOLVE_E2E_FOLDER"]
    Store.start()
    tolve = Tolve(program, folder)
    tolve.save(FIRST, FIRST_SAVED)
    first = tolve.export("first.ics")
    tolve.save(SECOND, SECOND_SAVED)
    second = tolve.export("second.ics")

    # 1 and 2: as Evolution imports a file.
    store = Store("Tolve, imported as Evolution does")
    store.import_as_evolution(first)
    held = store.held()
    check(days_and_notes(held) == expected(FIRST), f"after the first import the store holds {held}")
    store.import_as_evolution(second)
    again = store.held()
    check(days_and_notes(again) == expected(SECOND),
          f"after the second import the store holds {again}, not the new note and the new day")
    for day in expected(FIRST):
        check(again[day][2] > held[day][2], f"{day}'s event in the second export is no later version: "
                                            f"SEQUENCE {held[day][2]} then {again[day][2]}")
    store.import_as_evolution(tolve.export("second-again.ics"))
    check(store.held() == again, "the same marks exported and taken in again changed the store")

    # 3: as GNOME Calendar imports a file.
    gnome = Store("Tolve, imported as GNOME Calendar does")
    check(gnome.import_as_gnome_calendar(first) is None, "GNOME Calendar's way refused the first export")
    check(days_and_notes(gnome.held()) == expected(FIRST), "GNOME Calendar's way did not take the first export")
    refusal = gnome.import_as_gnome_calendar(second)
    check(refusal is not None and days_and_notes(gnome.held()) == expected(FIRST),
          "GNOME Calendar's way now takes a later export into a calendar that has the first one: "
          "the README's advice on it is out of date")
    print(f"GNOME Calendar's way refuses a later export: {refusal}")
    print("evolution-data-server holds the new note and the new day after the second export")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == INSIDE:
        sys.exit(inside(os.path.abspath(sys.argv[2])))
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(outside(os.path.abspath(sys.argv[1])))
