#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line of the built calendar, run without any display (a window would abort it):
--help and --version, wrong options with the usage and status 2, and --export-ical, whose output
Python's icalendar library reads back into the same days, kinds and notes, while the mark file is
neither locked, created nor changed.

    command_line.py <program>
"""

import datetime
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

    def run(self, *args, cwd=None, platform="xcb", locale=None):
        """platform=None leaves Qt to choose, as on a desktop without QT_QPA_PLATFORM; locale
        gives variables that replace the C locale."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "LANG": "C.UTF-8",
               "TZ": "UTC", **(locale or {})}
        if platform is not None:
            env["QT_QPA_PLATFORM"] = platform
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        return subprocess.run([self.exe, *args], cwd=cwd or self.home, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=30)

    def files(self):
        """Every file in the program's folder and its home, but the program."""
        found = set()
        for root, _, names in os.walk(self.folder):
            found.update(os.path.relpath(os.path.join(root, n), self.folder) for n in names)
        return found - {"tolve"}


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
        for args in (["--help"], ["--version"], ["--export-ical", "-"]):
            with self.subTest(args=args):
                result = program.run(*args, platform=None)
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


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
