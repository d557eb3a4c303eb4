#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A calendar kept by Radicale, the CalDAV server, imported by the built program. The test starts
Radicale on 127.0.0.1 on a free port with a storage folder of its own and no authentication,
makes a calendar collection and puts events and a to-do into it with curl, fetches the whole
calendar as Radicale writes it (a GET of the collection) and imports it under a fixed time zone:
the days are worked out by hand below; a second import of the same file changes nothing.
Events put with pieces of one time zone, as khal writes them, keep their days though Radicale
keeps only one of the pieces.

Exits 77, saying why, only where Radicale cannot start here.

    import_from_radicale.py <program>
"""

import datetime
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from peer_support import Tolve, dates, private_environment, skip

PROGRAM = None  # set from the command line
FOLDER = None   # the test's own, removed at the end
ZONE = "Europe/Berlin"  # UTC+2 in May

BERLIN = """BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
TZNAME:CEST
DTSTART:19700329T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
TZNAME:CET
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
"""



def piece_of_berlin(summer_starts, winter_starts):
    """Europe/Berlin as khal writes it: only the two changes around an event."""
    return f"""BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:DAYLIGHT
DTSTART;VALUE=DATE-TIME:{summer_starts}T030000
TZNAME:CEST
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
END:DAYLIGHT
BEGIN:STANDARD
DTSTART;VALUE=DATE-TIME:{winter_starts}T020000
TZNAME:CET
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
END:STANDARD
END:VTIMEZONE
"""


# Resource name -> its components, each PUT as a calendar of its own.
RESOURCES = {
    # Mondays 3, 10, 17, 24 and 31 May at 09:00; 17 May taken out, 24 May moved to Wednesday
    # 26 May, 31 May cancelled.
    "standup.ics": BERLIN + """BEGIN:VEVENT
UID:standup@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Berlin:20270503T090000
DTEND;TZID=Europe/Berlin:20270503T093000
RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=5
EXDATE;TZID=Europe/Berlin:20270517T090000
SUMMARY:Standup
END:VEVENT
BEGIN:VEVENT
UID:standup@radicale.tests
DTSTAMP:20270101T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20270524T090000
DTSTART;TZID=Europe/Berlin:20270526T090000
DTEND;TZID=Europe/Berlin:20270526T093000
SUMMARY:Standup moved
END:VEVENT
BEGIN:VEVENT
UID:standup@radicale.tests
DTSTAMP:20270101T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20270531T090000
DTSTART;TZID=Europe/Berlin:20270531T090000
DTEND;TZID=Europe/Berlin:20270531T093000
STATUS:CANCELLED
SUMMARY:Standup
END:VEVENT
""",
    # 21:30 to 23:30 UTC is 23:30 to 01:30 in Berlin: 7 and 8 May.
    "release.ics": """BEGIN:VEVENT
UID:release@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART:20270507T213000Z
DTEND:20270507T233000Z
SUMMARY:Release night
END:VEVENT
""",
    # All day for two days: 12 and 13 May.
    "offsite.ics": """BEGIN:VEVENT
UID:offsite@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270512
DURATION:P2D
SUMMARY:Offsite
END:VEVENT
""",
    # The 15th of every month since January: only 15 May lies in May.
    "rent.ics": """BEGIN:VEVENT
UID:rent@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270115
RRULE:FREQ=MONTHLY;BYMONTHDAY=15;UNTIL=20271215
SUMMARY:Rent
END:VEVENT
""",
    # Two summer nights at 23:30 in Berlin, each with its own piece of the zone. Radicale's
    # calendar keeps one VTIMEZONE of a name; read by the other's piece, one night would be an
    # hour early or late, on the next day.
    "night-train.ics": piece_of_berlin("20270328", "20271031") + """BEGIN:VEVENT
UID:night-train@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Berlin;VALUE=DATE-TIME:20270705T233000
DTEND;TZID=Europe/Berlin;VALUE=DATE-TIME:20270705T234500
SUMMARY:Night train
END:VEVENT
""",
    "night-ferry.ics": piece_of_berlin("20280326", "20281029") + """BEGIN:VEVENT
UID:night-ferry@radicale.tests
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Berlin;VALUE=DATE-TIME:20280703T233000
DTEND;TZID=Europe/Berlin;VALUE=DATE-TIME:20280703T234500
SUMMARY:Night ferry
END:VEVENT
""",
    "milk.ics": """BEGIN:VTODO
UID:milk@radicale.tests
DTSTAMP:20270101T000000Z
DUE;VALUE=DATE:20270510
SUMMARY:Buy milk
END:VTODO
""",
}

MAY = ["--from", "2027-05-01", "--to", "2027-05-31"]


def days(summary, *numbers, kind=1):
    return {d: (kind, summary) for d in dates(2027, 5, *numbers)}


NOT_RECURRING = {**days("Release night", 7, 8), **days("Offsite", 12, 13),
                 datetime.date(2027, 7, 5): (1, "Night train"), datetime.date(2028, 7, 3): (1, "Night ferry")}
# The window's options -> {day: (kind, note)}.
CASES = {
    "May": (MAY, {**days("Standup", 3, 10), **days("Standup moved", 26), **days("Rent", 15), **NOT_RECURRING}),
    # The moved standup is outside, as the day it was moved from is; the events that do not
    # recur are taken whatever their date.
    "TwoWeeks": (["--from", "2027-05-09", "--to", "2027-05-22"],
                 {**days("Standup", 10), **days("Rent", 15), **NOT_RECURRING}),
    "KindThree": ([*MAY, "--kind", "3"],
                  {day: (3, note) for day, (_, note) in
                   {**days("Standup", 3, 10), **days("Standup moved", 26), **days("Rent", 15),
                    **NOT_RECURRING}.items()}),
}
SKIPPED = b"Skipped:\n  to-dos: 1\n  cancelled events and occurrences: 1\n"


def calendar(body):
    text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Tolve tests//Radicale//EN\n" + body + "END:VCALENDAR\n"
    return text.replace("\n", "\r\n").encode()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Radicale:
    """Radicale on loopback, in a process group of its own, with its configuration, storage and
    log in `folder`."""

    def __init__(self, folder):
        self.folder = folder
        self.port = free_port()
        self.base = f"http://127.0.0.1:{self.port}"
        self.env = private_environment(os.path.join(folder, "radicale"), ZONE)
        config = os.path.join(folder, "radicale.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write(f"""[server]
hosts = 127.0.0.1:{self.port}
[auth]
type = none
[rights]
type = owner_only
[storage]
filesystem_folder = {os.path.join(folder, "collections")}
[web]
type = none
[logging]
level = warning
""")
        self.log_path = os.path.join(folder, "radicale.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(["radicale", "--config", config], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        self.wait_until_listening()

    def log_text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait_until_listening(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"Radicale ended with {self.process.returncode}: {self.log_text()}")
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return
            except OSError:
                time.sleep(0.1)
        raise AssertionError(f"Radicale did not listen within 30 seconds: {self.log_text()}")

    def curl(self, *args):
        """curl as the user "tester", whom Radicale takes without a password; no curlrc, no proxy."""
        result = subprocess.run(["curl", "-q", "--silent", "--show-error", "--fail", "--noproxy", "*",
                                 "--user", "tester:", *args], env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=60)
        if result.returncode != 0:
            raise AssertionError(f"curl {args} ended with {result.returncode}: {result.stderr!r}\n{self.log_text()}")
        return result.stdout

    def stop(self):
        """Ends Radicale's whole group and checks that nothing of it is left."""
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        self.log.close()
        try:
            os.killpg(self.process.pid, 0)
        except ProcessLookupError:
            return
        os.killpg(self.process.pid, signal.SIGKILL)
        raise AssertionError("a process of Radicale's was left running")


class ImportFromRadicale(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        server = Radicale(FOLDER)
        try:
            collection = f"{server.base}/tester/work/"
            server.curl("--request", "MKCALENDAR", collection)
            for name, body in RESOURCES.items():
                path = os.path.join(FOLDER, name)
                with open(path, "wb") as f:
                    f.write(calendar(body))
                server.curl("--upload-file", path, "--header", "Content-Type: text/calendar; charset=utf-8",
                            collection + name)
            # The whole collection as one calendar, written by Radicale.
            cls.fetched = os.path.join(FOLDER, "work.ics")
            with open(cls.fetched, "wb") as f:
                f.write(server.curl(collection))
        finally:
            server.stop()

    def test_the_fetched_calendar_is_radicales(self):
        with open(self.fetched, "rb") as f:
            text = f.read()
        self.assertTrue(text.startswith(b"BEGIN:VCALENDAR"), text[:200])
        self.assertNotIn(b"Tolve tests", text, "Radicale wrote the calendar anew")
        for uid in (b"standup@", b"release@", b"offsite@", b"rent@", b"night-train@", b"night-ferry@", b"milk@"):
            self.assertIn(uid, text)

    def test_the_days_of_each_window(self):
        for name, (options, expected) in CASES.items():
            with self.subTest(name):
                program = Tolve(PROGRAM, tempfile.mkdtemp(dir=FOLDER))
                result = program.import_ical([self.fetched], *options, zone=ZONE)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(program.marks(), expected, result.stdout.decode())
                self.assertIn(f"Days taken: {len(expected)}\n".encode(), result.stdout)
                self.assertTrue(result.stdout.endswith(SKIPPED), result.stdout.decode())

                before = program.state()
                again = program.import_ical([self.fetched], *options, zone=ZONE)
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertIn(b"Days taken: 0\n", again.stdout)
                self.assertIn(f"Days already marked, left as they were: {len(expected)}\n".encode(), again.stdout)
                self.assertEqual(program.state(), before, "the second import changed the mark file")


def main():
    global PROGRAM, FOLDER
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    for needed, package in (("radicale", "radicale"), ("curl", "curl")):
        if not shutil.which(needed):
            skip("Radicale", f"{needed} is missing (Debian package {package})")
    probe = subprocess.run(["radicale", "--version"], capture_output=True, stdin=subprocess.DEVNULL, timeout=60,
                           env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "PYTHONDONTWRITEBYTECODE": "1"})
    if probe.returncode != 0:
        skip("Radicale", f"radicale --version ended with {probe.returncode}: "
                         f"{probe.stderr.decode(errors='replace')}")
    FOLDER = tempfile.mkdtemp(prefix="tolve-radicale-")
    try:
        program = unittest.main(verbosity=2, exit=False)
    finally:
        shutil.rmtree(FOLDER, ignore_errors=True)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
