#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Events made with khal's own command line, in a calendar folder and a configuration of the
test's own, imported by the built program: the .ics files khal writes into its calendar folder
are its export (khal has no export command of its own). The days each machine time zone gives
are worked out by hand below; a second import of the same files changes nothing. A series long
after the offset changes khal writes into its VTIMEZONE keeps to its days.

Exits 77, saying why, only where khal cannot start here.

    import_from_khal.py <program>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from peer_support import Tolve, dates, private_environment, skip

PROGRAM = None  # set from the command line
FOLDER = None   # the test's own, removed at the end

# khal's time zone; the import runs under others as well.
KHAL_ZONE = "Europe/Berlin"

# What khal is told (after `khal new`), in March 2027. Summer time starts on 14 March in
# America, on 28 March in Europe and ends on 4 April in New Zealand.
EVENTS = [
    # All day, 4 to 6 March (khal writes DTEND 7 March), its kind from its category.
    ["-g", "Mark 2", "2027-03-04", "2027-03-06", "Conference trip"],
    # 22:00 to 02:30 in New York (UTC-5): 03:00 to 07:30 UTC on 11 March.
    ["2027-03-10", "22:00", "2027-03-11", "02:30", "America/New_York", "Night shift"],
    # Mondays 18:00 in Berlin (UTC+1), 17:00 UTC: 8, 15 and 22 March, until 25 March.
    ["-r", "weekly", "-u", "2027-03-25", "2027-03-08", "18:00", "19:00", "Choir"],
    # 09:00 in Berlin, 08:00 UTC; the description is no note: other programs' events give
    # their summary.
    ["2027-03-15", "09:00", "10:00", "Dentist", "::", "Bring the X-ray, room 4"],
]
MARCH = ["--from", "2027-03-01", "--to", "2027-03-31"]

# Mondays 09:15 in Berlin from January, without an end. khal's VTIMEZONE holds only the changes
# around 4 January; from 7 November, when both zones keep winter time, the series is at 08:15
# UTC, 00:15 in Los Angeles.
LONG_SERIES = [["-r", "weekly", "2027-01-04", "09:15", "09:45", "Morning run"]]
NOVEMBER = ["--from", "2027-11-08", "--to", "2027-11-22"]
CONFERENCE = {d: (2, {"Conference trip"}) for d in dates(2027, 3, 4, 5, 6)}


def choir(*days):
    return {d: (1, {"Choir"}) for d in dates(2027, 3, *days)}


def one(day, summary, *more):
    return {dates(2027, 3, day)[0]: (1, {summary, *more})}


# The machine's time zone and window -> {day: (kind, the summaries joined on that day)}.
CASES = {
    "Berlin": (KHAL_ZONE, MARCH,
               {**CONFERENCE, **choir(8, 22), **one(11, "Night shift"), **one(15, "Choir", "Dentist")}),
    # 22:00 to 02:30 local: both days.
    "NewYork": ("America/New_York", MARCH,
                {**CONFERENCE, **choir(8, 22), **one(10, "Night shift"), **one(11, "Night shift"),
                 **one(15, "Choir", "Dentist")}),
    # 19:00 to 23:30 local on 10 March.
    "LosAngeles": ("America/Los_Angeles", MARCH,
                   {**CONFERENCE, **choir(8, 22), **one(10, "Night shift"), **one(15, "Choir", "Dentist")}),
    # UTC+13: the choir is at 06:00 on Tuesdays, the dentist at 21:00 on 15 March.
    "Auckland": ("Pacific/Auckland", MARCH,
                 {**CONFERENCE, **choir(9, 16, 23), **one(11, "Night shift"), **one(15, "Dentist")}),
    # The window holds one choir; the events that do not recur are taken whatever their date.
    "BerlinShortWindow": (KHAL_ZONE, ["--from", "2027-03-09", "--to", "2027-03-20"],
                          {**CONFERENCE, **one(11, "Night shift"), **one(15, "Choir", "Dentist")}),
}


def khal_calendar(folder, events):
    """The .ics files khal writes for `events`, in sorted order."""
    folder = tempfile.mkdtemp(prefix="khal-", dir=folder)
    calendar = os.path.join(folder, "calendar")
    os.mkdir(calendar)
    config = os.path.join(folder, "khal.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(f"""[calendars]
[[home]]
path = {calendar}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = {KHAL_ZONE}
default_timezone = {KHAL_ZONE}
[default]
default_calendar = home
[sqlite]
path = {os.path.join(folder, "khal.db")}
""")
    env = private_environment(os.path.join(folder, "khal"), KHAL_ZONE)
    for event in events:
        result = subprocess.run(["khal", "-c", config, "new", *event], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=60)
        if result.returncode != 0:
            raise AssertionError(f"khal new {event} ended with {result.returncode}: {result.stderr!r}")
    files = sorted(os.path.join(calendar, n) for n in os.listdir(calendar) if n.endswith(".ics"))
    if len(files) != len(events):
        raise AssertionError(f"khal wrote {files} for {len(events)} events")
    return files


class ImportFromKhal(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.files = khal_calendar(FOLDER, EVENTS)

    def test_the_days_of_each_time_zone(self):
        for name, (zone, window, expected) in CASES.items():
            with self.subTest(name):
                program = Tolve(PROGRAM, tempfile.mkdtemp(dir=FOLDER))
                result = program.import_ical(self.files, *window, zone=zone)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(f"Days taken: {len(expected)}\n".encode(), result.stdout)
                # Several events on one day give their summaries joined, in the order read.
                got = {day: (kind, set(note.split("; "))) for day, (kind, note) in program.marks().items()}
                self.assertEqual(got, expected, result.stdout.decode())

                before = program.state()
                again = program.import_ical(self.files, *window, zone=zone)
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertIn(b"Days taken: 0\n", again.stdout)
                self.assertIn(f"Days already marked, left as they were: {len(expected)}\n".encode(), again.stdout)
                self.assertEqual(program.state(), before, "the second import changed the mark file")

    def test_a_series_long_after_khals_time_zone_ends(self):
        files = khal_calendar(FOLDER, LONG_SERIES)
        program = Tolve(PROGRAM, tempfile.mkdtemp(dir=FOLDER))
        result = program.import_ical(files, *NOVEMBER, zone="America/Los_Angeles")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(program.marks(), {d: (1, "Morning run") for d in dates(2027, 11, 8, 15, 22)},
                         result.stdout.decode())

    def test_khal_read_from_standard_input(self):
        # The whole calendar as one stream, as `cat *.ics | tolve --import-ical -` gives it.
        program = Tolve(PROGRAM, tempfile.mkdtemp(dir=FOLDER))
        zone, window, expected = CASES["Berlin"]
        stream = b""
        for path in self.files:
            with open(path, "rb") as f:
                stream += f.read()
        result = subprocess.run([program.exe, "--import-ical", "-", *window], cwd=program.folder,
                                    env=private_environment(program.env_folder, zone), input=stream,
                                    capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        got = {day: (kind, set(note.split("; "))) for day, (kind, note) in program.marks().items()}
        self.assertEqual(got, expected, result.stdout.decode())


def main():
    global PROGRAM, FOLDER
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if not shutil.which("khal"):
        skip("khal", "khal is missing (Debian package khal)")
    probe = subprocess.run(["khal", "--version"], capture_output=True, stdin=subprocess.DEVNULL, timeout=60,
                           env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "PYTHONDONTWRITEBYTECODE": "1"})
    if probe.returncode != 0:
        skip("khal", f"khal --version ended with {probe.returncode}: {probe.stderr.decode(errors='replace')}")
    FOLDER = tempfile.mkdtemp(prefix="tolve-khal-")
    try:
        program = unittest.main(verbosity=2, exit=False)
    finally:
        shutil.rmtree(FOLDER, ignore_errors=True)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
