#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line of the built calendar, run without any display (a window would abort it):
--help and --version, wrong options with the usage and status 2, --export-ical, whose output
Python's icalendar library reads back into the same days, kinds and notes, and --agenda on a day
fixed by libfaketime, while the mark file is neither locked, created nor changed; --import-ical
from a file or standard input, its report, its dry run, and files that are no iCalendar, which
change nothing.

    command_line.py <program>
"""

import datetime
import glob
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

import icalendar

PROGRAM = None  # set from the command line

HEADER = b" \r\n"
C_UTF8 = "/usr/lib/locale/C.utf8"  # the C library's compiled C.UTF-8 locale


def mark_line(day, kind, note):
    """One line of the mark file; notes with line breaks take the backslash form."""
    key = f"{day.year:04d}{day.month:02d}{day.day:02d}"
    if "\r" in note or "\n" in note or note.endswith(" "):
        body = note.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")
        if body.endswith(" "):
            body = body[:-1] + "\\s"
        return f"marked{kind}={key}\\{body}\r\n".encode()
    return f"marked{kind}={key} {note}\r\n".encode()


def mark_file(marks):
    return HEADER + b"".join(mark_line(*mark) for mark in marks)


class Program:
    """A copy of the program in a folder of its own, with a home of its own, started with no
    display at all."""

    def __init__(self, test, mark_file_bytes=None):
        self.folder = tempfile.mkdtemp(prefix="tolve-cli-")
        test.addCleanup(shutil.rmtree, self.folder, True)
        self.exe = os.path.join(self.folder, "tolve")
        shutil.copy2(PROGRAM, self.exe)
        self.home = os.path.join(self.folder, "home")
        os.mkdir(self.home)
        self.mark_path = os.path.join(self.folder, "tolve.ini")
        if mark_file_bytes is not None:
            with open(self.mark_path, "wb") as f:
                f.write(mark_file_bytes)
            os.chmod(self.mark_path, 0o444)  # as the calendar leaves it between runs

    def run(self, *args, cwd=None, platform="xcb", locale=None, input=None, runtime=False, today=None):
        """platform=None leaves Qt to choose, as on a desktop without QT_QPA_PLATFORM; locale
        gives variables that replace the C locale; input is what standard input reads; runtime
        gives the program a runtime folder of its own, for the mark file's lock; today
        ("2019-08-01 12:00:00", local time) starts the program's clock there."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "LANG": "C.UTF-8",
               "TZ": "UTC", **(locale or {})}
        if runtime:
            env["XDG_RUNTIME_DIR"] = self.runtime_dir()
        if platform is not None:
            env["QT_QPA_PLATFORM"] = platform
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        if today is not None:
            env.update(faked_clock(today))
        stdin = {"input": input} if input is not None else {"stdin": subprocess.DEVNULL}
        return subprocess.run([self.exe, *args], cwd=cwd or self.home, env=env, capture_output=True, timeout=30,
                              **stdin)

    def runtime_dir(self):
        path = os.path.join(self.folder, "run")
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def files(self):
        """Every file in the program's folder and its home, but the program."""
        found = set()
        for root, _, names in os.walk(self.folder):
            found.update(os.path.relpath(os.path.join(root, n), self.folder) for n in names)
        # The runtime folder holds the lock of a run, not a file of the marks.
        return {f for f in found if not f.startswith("run" + os.sep)} - {"tolve"}


def faketime_library():
    path = os.environ.get("TOLVE_FAKETIME_LIB")
    if path:
        return path
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1"))
    if not found:
        raise unittest.SkipTest("libfaketimeMT.so.1 not found (Debian package faketime)")
    return found[0]


def faked_clock(moment):
    """The variables that start the program's clock at `moment`. A sanitized build's runtime
    (TOLVE_E2E_PRELOAD) must come before libfaketime, and must not wait on libfaketime's
    clock from inside its start."""
    first = os.environ.get("TOLVE_E2E_PRELOAD")
    env = {"LD_PRELOAD": ":".join(filter(None, [first, faketime_library()])), "FAKETIME": "@" + moment,
           "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
    if first:
        kept = [o for o in os.environ.get("ASAN_OPTIONS", "").split(":")
                if o and not o.startswith("allocator_release_to_os_interval_ms=")]
        env["ASAN_OPTIONS"] = ":".join(kept + ["allocator_release_to_os_interval_ms=-1"])
    return env


class WithoutDisplay(unittest.TestCase):
    """Neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM: the calendar says in one line that it
    needs a display and ends with status 1, touching no mark file; what opens no window works."""

    # The line in the user's language, read before any application exists.
    LINES = (
        ("English", None, b"tolve: Tolve needs a graphical display (X11 or Wayland), and none could be opened\n"),
        ("German", "de_DE.UTF-8",
         "tolve: Tolve braucht eine grafische Anzeige (X11 oder Wayland), und es konnte keine geöffnet "
         "werden\n".encode()),
    )

    def user_locale(self, name):
        """The variables of a user whose locale is name, a locale the C library accepts: the
        machine need not have generated it, so it is C.UTF-8's data under that name. (A locale
        the C library refuses is not UTF-8 to Qt, and Qt 6.8 and later warn of it.)"""
        self.assertTrue(os.path.isdir(C_UTF8), f"no {C_UTF8}")
        folder = tempfile.mkdtemp(prefix="tolve-cli-locale-")
        self.addCleanup(shutil.rmtree, folder, True)
        os.symlink(C_UTF8, os.path.join(folder, name))
        return {"LANGUAGE": name.split("_")[0], "LANG": name, "LOCPATH": folder}

    def test_the_calendar_says_it_needs_a_display(self):
        for name, content in (("no mark file", None), ("a mark file", mark_file(MARKS))):
            for platform in (None, "xcb"):
                for language, locale, line in self.LINES:
                    with self.subTest(name, platform=platform, language=language):
                        self.check_failed_start(content, platform, locale and self.user_locale(locale), line)

    def check_failed_start(self, content, platform, locale, line):
        program = Program(self, content)
        before = {}
        if content is not None:
            before = {"bytes": content, "stat": os.stat(program.mark_path)}
        result = program.run(platform=platform, locale=locale)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, line)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(program.files(), set() if content is None else {"tolve.ini"},
                         "the failed start made or left files")
        if content is not None:
            with open(program.mark_path, "rb") as f:
                self.assertEqual(f.read(), before["bytes"])
            after = os.stat(program.mark_path)
            self.assertEqual((after.st_mtime_ns, after.st_ino, after.st_mode),
                             (before["stat"].st_mtime_ns, before["stat"].st_ino,
                              before["stat"].st_mode))

    def test_what_opens_no_window_still_works(self):
        program = Program(self, mark_file(MARKS[:1]))
        for args in (["--help"], ["--version"], ["--export-ical", "-"], ["--agenda", "1"]):
            with self.subTest(args=args):
                result = program.run(*args, platform=None, today="2019-08-15 12:00:00")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout)
        result = program.run("--bogus", platform=None)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"Usage:", result.stderr)


class HelpAndVersion(unittest.TestCase):
    def test_help_goes_to_standard_output(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                program = Program(self)
                result = program.run(option)
                self.assertEqual(result.returncode, 0, result.stderr)
                # The program is named as it was started.
                self.assertTrue(result.stdout.startswith(b"Usage: " + program.exe.encode() + b" [options]\n"),
                                result.stdout)
                self.assertIn(b"--export-ical <file>", result.stdout)
                self.assertIn(b"--agenda ", result.stdout)
                self.assertEqual(result.stderr, b"")

    def test_version(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                result = Program(self).run(option)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout.decode(), r"^tolve \d+\.\d+\.\d+\n$")

    def test_a_restored_session_is_no_error(self):
        # Qt's session restore starts the program again with "-session <id>".
        result = Program(self).run("-session", "10d2e3f4", "--version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn(b"session", result.stdout + result.stderr)

    def test_wrong_command_lines_are_errors_with_the_usage(self):
        cases = {
            "unknown option": (["--bogus"], b"bogus"),
            "unknown short option": (["-x"], b"'x'"),
            "an argument": (["notes.ics"], b"notes.ics"),
            "export without a file": (["--export-ical"], b"export-ical"),
            "export to an empty name": (["--export-ical", ""], b"export-ical"),
            "import without a file": (["--import-ical"], b"import-ical"),
            "import from an empty name": (["--import-ical", ""], b"import-ical"),
            "standard input twice": (["--import-ical", "-", "--import-ical", "-"], b"standard input"),
            "import and export": (["--import-ical", "a.ics", "--export-ical", "-"], b"together"),
            "a window without an import": (["--from", "2027-01-01"], b"--from"),
            "a dry run without an import": (["--dry-run"], b"--dry-run"),
            "a day that does not exist": (["--import-ical", "a.ics", "--from", "2027-02-30"], b"--from"),
            "a date in another form": (["--import-ical", "a.ics", "--to", "1.3.2027"], b"--to"),
            "a year before 100": (["--import-ical", "a.ics", "--from", "0099-12-31"], b"--from"),
            "an end before the start": (["--import-ical", "a.ics", "--from", "2027-03-01", "--to", "2027-02-01"],
                                        b"--to"),
            "a fourth kind": (["--import-ical", "a.ics", "--kind", "4"], b"--kind"),
            "a kind that is no number": (["--import-ical", "a.ics", "--kind", "two"], b"--kind"),
            "a number of days without --agenda": (["7"], b"'7'"),
            "no days": (["--agenda", "0"], b"'0'"),
            "days below zero": (["--agenda", "-1"], b"'1'"),  # read as the unknown option -1
            "days with a sign": (["--agenda", "+3"], b"'+3'"),
            "days not whole": (["--agenda", "1.5"], b"'1.5'"),
            "days as a word": (["--agenda", "week"], b"'week'"),
            "days with a blank": (["--agenda", " 3"], b"' 3'"),
            "days past the bound": (["--agenda", "3661"], b"'3661'"),
            "days past any int": (["--agenda", "99999999999999999999"], b"'99999999999999999999'"),
            "two numbers of days": (["--agenda", "3", "4"], b"'4'"),
            "an agenda and an export": (["--agenda", "--export-ical", "-"], b"--export-ical"),
            "an agenda and an import": (["--agenda", "--import-ical", "a.ics"], b"--import-ical"),
        }
        for name, (args, named) in cases.items():
            with self.subTest(name):
                program = Program(self)
                result = program.run(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, b"")
                self.assertIn(named, result.stderr)
                self.assertIn(b"\n\nUsage: " + program.exe.encode() + b" [options]\n", result.stderr)
                self.assertEqual(program.files(), set(), "nothing is written")


# Notes that TEXT escaping and line folding must carry through, on days at both ends of the range.
MARKS = [  # (date, kind, note) in slot order
    (datetime.date(2019, 8, 15), 2, "Dentist, 10:30; room 4"),
    (datetime.date(100, 1, 1), 1, ""),
    (datetime.date(9999, 12, 31), 3, "Last day\nof the range"),
    (datetime.date(123, 4, 5), 2, "C:\\temp\\ and \\n are not line breaks"),
    (datetime.date(2020, 2, 29), 1, "Zahnärztin — Café ☕ 😀 " * 6 + "end"),
    (datetime.date(2019, 8, 1), 3, "first line\r\nsecond, line; \\ third "),
    (datetime.date(2019, 12, 31), 1, "ends with a space "),
]


def expected_note(note):
    return note.replace("\r\n", "\n")


def events(calendar):
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def unescape(value):
    return re.sub(r"\\([\\;,nN])", lambda m: "\n" if m.group(1) in "nN" else m.group(1), value)


def raw_notes(text):
    """DTSTART -> the DESCRIPTION of each event, from the content lines the library unfolds,
    unescaped here: icalendar 4.0.3 unescapes in an order that reads an escaped backslash before
    an n as a line break."""
    notes, start, note = {}, None, ""
    for line in icalendar.cal.Contentlines.from_ical(text.decode()):
        if not line:
            continue
        # Split here: the library's own split already unescapes part of the value.
        head, value = str(line).split(":", 1)
        name = head.split(";", 1)[0]
        if name == "BEGIN" and value == "VEVENT":
            start, note = None, ""
        elif name == "DTSTART":
            start = datetime.date(int(value[:4]), int(value[4:6]), int(value[6:8]))
        elif name == "DESCRIPTION":
            note = unescape(value)
        elif name == "END" and value == "VEVENT":
            notes[start] = note
    return notes


def linked(make_link, target, folder):
    """A new name in `folder` made by `make_link` (os.link or os.symlink) for `target`."""
    name = os.path.join(folder, "calendar.ics")
    make_link(target, name)
    return name


class ExportIcal(unittest.TestCase):
    maxDiff = None

    def export(self, program, *extra):
        result = program.run("--export-ical", "-", *extra)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        return result.stdout

    def check_lines(self, text):
        self.assertTrue(text.endswith(b"\r\n"))
        for line in text.split(b"\r\n")[:-1]:
            self.assertNotIn(b"\n", line, "a line break without CR")
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # every folded piece is whole UTF-8

    def test_the_marks_come_back_from_the_calendar(self):
        program = Program(self, mark_file(MARKS))
        before = program.files()
        with open(program.mark_path, "rb") as f:
            original = f.read()
        text = self.export(program)
        self.check_lines(text)

        calendar = icalendar.Calendar.from_ical(text)
        notes = raw_notes(text)
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertIn("PRODID", calendar)
        found = {}
        for event in events(calendar):
            start = event.decoded("DTSTART")
            self.assertIsInstance(start, datetime.date)
            self.assertNotIsInstance(start, datetime.datetime, "an all-day event has a date, not a time")
            if "DTEND" in event:
                self.assertEqual(event.decoded("DTEND") - start, datetime.timedelta(days=1))
            else:
                self.assertEqual(event.decoded("DURATION"), datetime.timedelta(days=1))
            self.assertIn("DTSTAMP", event)
            kind = str(event["CATEGORIES"].cats[0]) if hasattr(event["CATEGORIES"], "cats") \
                else str(event["CATEGORIES"])
            note = notes[start]
            if "\\" not in note:
                self.assertEqual(str(event.get("DESCRIPTION", "")), note, "the library reads the note otherwise")
            self.assertTrue(str(event["SUMMARY"]), "every event has a title")
            found[start] = (kind, note, str(event["UID"]))
        expected = {day: (f"Mark {kind}", expected_note(note)) for day, kind, note in MARKS}
        self.assertEqual({day: value[:2] for day, value in found.items()}, expected)
        self.assertEqual(len({value[2] for value in found.values()}), len(MARKS), "a UID per day")
        self.assertEqual(str(events(calendar)[0]["SUMMARY"]), "Mark 1", "a day without a note is named for its kind")

        with open(program.mark_path, "rb") as f:
            self.assertEqual(f.read(), original, "the mark file was changed")
        self.assertEqual(stat.S_IMODE(os.stat(program.mark_path).st_mode), 0o444)
        self.assertEqual(program.files(), before, "the export made or left files (a lock?)")

    def test_an_export_again_gives_the_same_events(self):
        program = Program(self, mark_file(MARKS))
        first, second = (icalendar.Calendar.from_ical(self.export(program)) for _ in range(2))
        self.assertEqual([(str(e["UID"]), e.decoded("DTSTART")) for e in events(first)],
                         [(str(e["UID"]), e.decoded("DTSTART")) for e in events(second)])

    def test_a_later_save_of_the_marks_is_a_newer_version_of_every_event(self):
        # Clients that take a calendar in again keep the event with the higher SEQUENCE.
        program = Program(self, mark_file(MARKS))
        versions = []
        for written in (1767225600, 1767225601, 1798761600):  # 2026-01-01, a second later, 2027
            os.utime(program.mark_path, (written, written))
            calendar = icalendar.Calendar.from_ical(self.export(program))
            versions.append([(int(e["SEQUENCE"]), e.decoded("LAST-MODIFIED").timestamp()) for e in events(calendar)])
            self.assertEqual({modified for _, modified in versions[-1]}, {written})
        for older, newer in zip(versions, versions[1:]):
            for (old_sequence, _), (new_sequence, _) in zip(older, newer):
                self.assertLess(old_sequence, new_sequence)

    def test_no_marks_give_a_calendar_without_events(self):
        for name, content in (("header alone", HEADER), ("no mark file", None)):
            with self.subTest(name):
                program = Program(self, content)
                calendar = icalendar.Calendar.from_ical(self.export(program))
                self.assertEqual(events(calendar), [])
                self.assertEqual(program.files(), set() if content is None else {"tolve.ini"},
                                 "a missing mark file is not created by an export")

    def test_to_a_file(self):
        program = Program(self, mark_file(MARKS[:2]))
        target = os.path.join(program.folder, "marks.ics")
        result = program.run("--export-ical", target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"")
        with open(target, "rb") as f:
            calendar = icalendar.Calendar.from_ical(f.read())
        self.assertEqual(sorted(e.decoded("DTSTART") for e in events(calendar)),
                         [datetime.date(100, 1, 1), datetime.date(2019, 8, 15)])
        self.assertEqual(program.files(), {"tolve.ini", "marks.ics"}, "a temporary file was left")

    def test_a_relative_file_is_in_the_working_directory(self):
        program = Program(self, mark_file(MARKS[:1]))
        result = program.run("--export-ical", "out.ics", cwd=program.home)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.isfile(os.path.join(program.home, "out.ics")))

    def test_failures_are_reported_and_change_nothing(self):
        cases = {
            "a missing folder": lambda p: os.path.join(p.folder, "no such folder", "marks.ics"),
            "a folder": lambda p: p.home,
            # Replacing the mark file with the export would take every mark.
            "the mark file": lambda p: p.mark_path,
            "the mark file by another path": lambda p: os.path.join(p.home, "..", "tolve.ini"),
            "a symbolic link to the mark file": lambda p: linked(os.symlink, p.mark_path, p.home),
            "a second name of the mark file": lambda p: linked(os.link, p.mark_path, p.home),
        }
        for name, target_of in cases.items():
            with self.subTest(name):
                program = Program(self, mark_file(MARKS))
                with open(program.mark_path, "rb") as f:
                    original = f.read()
                target = target_of(program)
                before = program.files()
                result = program.run("--export-ical", target)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith(b"tolve: "), result.stderr)
                with open(program.mark_path, "rb") as f:
                    self.assertEqual(f.read(), original)
                self.assertEqual(program.files(), before)

    def test_marks_that_cannot_be_read_whole_are_not_exported(self):
        program = Program(self)
        os.mkdir(program.mark_path)  # a folder where the mark file should be
        result = program.run("--export-ical", "-")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"", "a partial calendar would pass for the whole one")
        self.assertIn(b"tolve.ini", result.stderr)


WEEKLY = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tests//EN\r\n"
          b"BEGIN:VEVENT\r\nUID:weekly@tests\r\nDTSTART;VALUE=DATE:20270301\r\n"
          b"RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\nSUMMARY:Gym\r\nEND:VEVENT\r\n"
          b"BEGIN:VEVENT\r\nUID:dentist@tests\r\nDTSTART;VALUE=DATE:20190815\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
          b"BEGIN:VTODO\r\nUID:todo@tests\r\nSUMMARY:Milk\r\nEND:VTODO\r\n"
          b"END:VCALENDAR\r\n")
WINDOW = ["--from", "2027-03-01", "--to", "2027-03-10"]
# What WEEKLY gives in WINDOW: four new days, and 15 August 2019 marked already.
WEEKLY_REPORT = (b"Days taken: 4\n  2027-03-01, 2027-03-03, 2027-03-08, 2027-03-10\n"
                 b"Days updated: 0\n"
                 b"Days already marked, left as they were: 1\n  2019-08-15\n"
                 b"Days not taken because the table is full: 0\n"
                 b"Notes cut to 200 characters: 0\n"
                 b"Skipped:\n  to-dos: 1\n")


class ImportIcal(unittest.TestCase):
    def program_with_file(self, content=WEEKLY):
        program = Program(self, mark_file(MARKS[:1]))
        path = os.path.join(program.folder, "events.ics")
        with open(path, "wb") as f:
            f.write(content)
        return program, path

    def mark_file_state(self, program):
        with open(program.mark_path, "rb") as f:
            content = f.read()
        st = os.stat(program.mark_path)
        return content, st.st_mtime_ns, st.st_ino

    def test_the_report_and_the_marks(self):
        for source in ("file", "standard input"):
            with self.subTest(source):
                program, path = self.program_with_file()
                if source == "file":
                    result = program.run("--import-ical", path, *WINDOW, platform=None, runtime=True)
                else:
                    result = program.run("--import-ical", "-", *WINDOW, platform=None, runtime=True, input=WEEKLY)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, WEEKLY_REPORT)
                with open(program.mark_path, "rb") as f:
                    self.assertEqual(f.read(), mark_file([MARKS[0], *[(datetime.date(2027, 3, d), 1, "Gym")
                                                                      for d in (1, 3, 8, 10)]]))
                # The same file again changes nothing.
                before = self.mark_file_state(program)
                again = program.run("--import-ical", path, *WINDOW, platform=None, runtime=True)
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertIn(b"Days taken: 0\n", again.stdout)
                self.assertEqual(self.mark_file_state(program), before)

    def test_the_kind_option(self):
        program, path = self.program_with_file()
        result = program.run("--import-ical", path, *WINDOW, "--kind", "3", platform=None, runtime=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(program.mark_path, "rb") as f:
            self.assertIn(b"marked3=20270301 Gym\r\n", f.read())

    def test_a_dry_run_changes_and_writes_nothing(self):
        for marks in ("a mark file", "no mark file"):
            with self.subTest(marks):
                program, path = self.program_with_file()
                if marks == "no mark file":
                    os.remove(program.mark_path)
                    before = None
                else:
                    before = self.mark_file_state(program)
                files = program.files()
                result = program.run("--import-ical", path, *WINDOW, "--dry-run", platform=None, runtime=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout.startswith(b"A dry run: nothing was changed."), result.stdout)
                # Without a mark file, 15 August 2019 is new as well.
                self.assertIn(b"Days taken: 4\n" if before else b"Days taken: 5\n", result.stdout)
                self.assertEqual(program.files(), files)
                if before is not None:
                    self.assertEqual(self.mark_file_state(program), before)
                self.assertEqual(os.listdir(program.runtime_dir()), [], "a dry run takes no lock")

    def test_what_is_no_icalendar_changes_nothing(self):
        cases = {
            "the mark file's lines": mark_file(MARKS),
            "plain text": b"Dentist on Monday\n",
            "nothing": b"",
            "binary": bytes(range(256)),
        }
        for name, content in cases.items():
            for source in ("file", "standard input"):
                with self.subTest(name, source=source):
                    program, path = self.program_with_file(content)
                    before = self.mark_file_state(program)
                    files = program.files()
                    if source == "file":
                        # A good file first: nothing of it is taken either.
                        good = os.path.join(program.folder, "good.ics")
                        with open(good, "wb") as f:
                            f.write(WEEKLY)
                        result = program.run("--import-ical", good, "--import-ical", path, *WINDOW, platform=None,
                                             runtime=True)
                        files.add("good.ics")
                    else:
                        result = program.run("--import-ical", "-", *WINDOW, platform=None, runtime=True,
                                             input=content)
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertEqual(result.stdout, b"")
                    self.assertTrue(result.stderr.startswith(b"tolve: "), result.stderr)
                    self.assertIn(b"nothing was imported", result.stderr)
                    self.assertEqual(self.mark_file_state(program), before)
                    self.assertEqual(program.files(), files)

    def test_a_file_that_cannot_be_read_changes_nothing(self):
        for name in ("missing", "folder"):
            with self.subTest(name):
                program, _ = self.program_with_file()
                path = os.path.join(program.folder, "missing.ics") if name == "missing" else program.home
                before = self.mark_file_state(program)
                result = program.run("--import-ical", path, platform=None, runtime=True)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(path.encode(), result.stderr)
                self.assertEqual(self.mark_file_state(program), before)


# Slot order differs from date order; 2019-08-01 is a Thursday.
AGENDA_MARKS = [
    (datetime.date(2019, 8, 7), 3, "Seventh day"),
    (datetime.date(2019, 7, 31), 1, "Yesterday"),
    (datetime.date(2019, 8, 1), 2, "Dentist 10:30\nroom 4"),
    (datetime.date(2019, 8, 8), 1, "Eighth day"),
    (datetime.date(2019, 8, 3), 1, ""),
    (datetime.date(2019, 8, 4), 2, "tab\there, \x1b[31mred"),
]
TODAY = "2019-08-01 12:00:00"


class Agenda(unittest.TestCase):
    maxDiff = None

    def agenda(self, program, *args, today=TODAY, locale=None):
        result = program.run("--agenda", *args, today=today, locale=locale)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        return result.stdout.decode()

    def test_the_window_of_days_from_today_in_date_order(self):
        week = ("Thu\t2019-08-01\tmark 2\tDentist 10:30\n"
                "Sat\t2019-08-03\tmark 1\n"
                "Sun\t2019-08-04\tmark 2\ttab here,  [31mred\n"
                "Wed\t2019-08-07\tmark 3\tSeventh day\n")
        cases = {
            "seven days unless told": ([], week),
            "seven days told": (["7"], week),
            "today alone": (["1"], "Thu\t2019-08-01\tmark 2\tDentist 10:30\n"),
            "eight days": (["8"], week + "Thu\t2019-08-08\tmark 1\tEighth day\n"),
            "a leading zero": (["02"], "Thu\t2019-08-01\tmark 2\tDentist 10:30\n"),
            "the longest window": (["3660"], week + "Thu\t2019-08-08\tmark 1\tEighth day\n"),
        }
        program = Program(self, mark_file(AGENDA_MARKS))
        with open(program.mark_path, "rb") as f:
            original = f.read()
        before = program.files()
        for name, (args, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.agenda(program, *args), expected)
        with open(program.mark_path, "rb") as f:
            self.assertEqual(f.read(), original, "the mark file was changed")
        self.assertEqual(stat.S_IMODE(os.stat(program.mark_path).st_mode), 0o444)
        self.assertEqual(program.files(), before, "the agenda made or left files (a lock?)")

    def test_today_is_the_clocks_local_day(self):
        # 23:30 in UTC is already the next day in Berlin (UTC+2 in August).
        program = Program(self, mark_file(AGENDA_MARKS))
        for zone, expected in (("UTC", "Wed\t2019-08-07\tmark 3\tSeventh day\n"),
                               ("Europe/Berlin", "Thu\t2019-08-08\tmark 1\tEighth day\n")):
            with self.subTest(zone):
                # libfaketime reads an absolute moment in the program's own zone, so the UTC
                # moment is given as that zone's local time.
                moment = datetime.datetime(2019, 8, 7, 23, 30, tzinfo=datetime.timezone.utc)
                local = moment.astimezone(zoneinfo(zone)).strftime("%Y-%m-%d %H:%M:%S")
                self.assertEqual(self.agenda(program, "1", today=local, locale={"TZ": zone}), expected)

    def test_in_the_users_language(self):
        program = Program(self, mark_file(AGENDA_MARKS[2:3]))
        self.assertEqual(self.agenda(program, "1", locale={"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}),
                         "Do\t2019-08-01\tMarkierung 2\tDentist 10:30\n")

    def test_nothing_marked_prints_nothing(self):
        for name, content in (("no mark file", None), ("header alone", HEADER),
                              ("marks outside the window", mark_file(AGENDA_MARKS[1:2] + AGENDA_MARKS[3:4]))):
            with self.subTest(name):
                program = Program(self, content)
                self.assertEqual(self.agenda(program), "")
                self.assertEqual(program.files(), set() if content is None else {"tolve.ini"},
                                 "a missing mark file is not created by the agenda")

    def test_marks_that_cannot_be_read_whole_give_no_agenda(self):
        program = Program(self)
        os.mkdir(program.mark_path)  # a folder where the mark file should be
        result = program.run("--agenda", today=TODAY)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"", "part of the marks would pass for all of them")
        self.assertTrue(result.stderr.startswith(b"tolve: "), result.stderr)
        self.assertIn(b"tolve.ini", result.stderr)


def zoneinfo(name):
    import zoneinfo as zones
    return zones.ZoneInfo(name)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
