#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line of the portable copy under Wine: the usage names tolve.exe, not the path it
was started by, and what --help, --version and --export-ical print reaches a console.

    command_line.py <dist>/tolve.exe --launcher console_launcher.exe --wine-dir <build>/wine

Started through pipes, as here, the program has valid standard handles and prints through them.
A start from a command prompt gives a window program none: console_launcher.exe starts it that
way inside wineconsole (the only console Wine keeps a screen of) on an Xvfb, and reads back what
the console shows. A stream redirected to a file must stay there all the same. An --import-ical
started while the calendar is open on the same marks is carried out by the open calendar, through
its named pipe, and its report comes back."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_prefix  # noqa: E402
import wine_run  # noqa: E402

PROGRAM = None  # set from the command line
LAUNCHER = None
WINE_DIR = None

MARK_FILE = b" \r\nmarked2=20190815 Dentist\r\n"
USAGE = "Usage: tolve.exe [options]"
MAIN_TITLE = "^  Tolve$"
SENT = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolve tests//Wine//EN\r\n"
        b"BEGIN:VEVENT\r\nUID:fair@wine\r\nDTSTAMP:20190801T000000Z\r\nDTSTART;VALUE=DATE:20190827\r\n"
        b"SUMMARY:Fair\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")


class Wine:
    """A fresh prefix on an Xvfb of its own, with a copy of the portable folder holding one
    mark, shared by the tests of one class."""

    def __init__(self):
        self.display_context = wine_run.virtual_display()
        display = self.display_context.__enter__()
        try:
            self.clone = wine_prefix.Clone(wine_prefix.WineFolder(WINE_DIR))
            self.env = self.clone.environment(display=display)
            self.folder = tempfile.mkdtemp(prefix="tolve-cli-", dir=self.clone.folder)
            shutil.copytree(os.path.dirname(PROGRAM), os.path.join(self.folder, "tolve"))
            self.program = os.path.join(self.folder, "tolve", "tolve.exe")
            with open(os.path.join(self.folder, "tolve", "tolve.ini"), "wb") as f:
                f.write(MARK_FILE)
            wine_run.start_server_quietly(self.env)
        except BaseException:
            self.display_context.__exit__(None, None, None)
            raise

    def close(self):
        try:
            self.clone.remove()
        finally:
            self.display_context.__exit__(None, None, None)

    def run(self, *args, stdin=b""):
        """The program through pipes, given stdin: (status, stdout, stderr)."""
        done = subprocess.run(["wine", self.program, *args], env=self.env, input=stdin,
                              capture_output=True, timeout=120)
        return done.returncode, done.stdout, done.stderr

    def in_console(self, *args, stdout_file=None):
        """The program started by the launcher in wineconsole: (status, the console's text)."""
        screen = os.path.join(self.folder, "screen.txt")
        if os.path.exists(screen):
            os.remove(screen)
        redirect = ["--stdout", wine_prefix.windows_path(stdout_file)] if stdout_file else []
        done = subprocess.run(["wineconsole", wine_prefix.windows_path(LAUNCHER), *redirect,
                               wine_prefix.windows_path(screen), wine_prefix.windows_path(self.program), *args],
                              env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        self.assert_launched(done, screen)
        with open(screen, encoding="utf-8") as f:
            return done.returncode, f.read()

    @staticmethod
    def assert_launched(done, screen):
        if done.returncode >= 100 or not os.path.exists(screen):
            raise AssertionError(f"the launcher failed with status {done.returncode}:\n"
                                 f"{done.stdout.decode(errors='replace')}{done.stderr.decode(errors='replace')}")


class WineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Wine()

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()


class ThroughPipes(WineTest):
    def test_the_usage_names_the_program_file(self):
        cases = {
            "help": (["--help"], 0, 1),
            "wrong option": (["--bogus"], 2, 2),
        }
        for name, (args, status, stream) in cases.items():
            with self.subTest(name):
                result = self.wine.run(*args)
                self.assertEqual(result[0], status, result)
                text = result[stream].decode()
                usage = [line for line in text.splitlines() if line.startswith("Usage:")]
                self.assertEqual(usage, [USAGE], text)

    def test_the_export_keeps_its_line_ends(self):
        status, out, err = self.wine.run("--export-ical", "-")
        self.assertEqual((status, err), (0, b""))
        self.assertTrue(out.startswith(b"BEGIN:VCALENDAR\r\n"), out)
        self.assertIn(b"DESCRIPTION:Dentist\r\n", out)
        self.assertNotIn(b"\r\r", out, "the C runtime's text mode doubled the CR of a line end")

    def test_the_mark_file_by_another_spelling_is_not_written_over(self):
        # Windows names ignore case: each of these is tolve.ini, whose marks the export would take.
        folder = os.path.join(self.wine.folder, "tolve")
        mark_path = os.path.join(folder, "tolve.ini")
        above = wine_prefix.windows_path(self.wine.folder)
        cases = {
            "upper case": above + "\\tolve\\TOLVE.INI",
            "mixed case through ..": above + "\\TOLVE\\..\\Tolve\\Tolve.Ini",
            "the folder in upper case": above + "\\TOLVE\\tolve.ini",
            "forward slashes": above.replace("\\", "/") + "/Tolve/tolve.INI",
        }
        for name, target in cases.items():
            with self.subTest(name):
                before = sorted(os.listdir(folder))
                status, _, err = self.wine.run("--export-ical", target)
                self.assertEqual(status, 1, err)
                self.assertTrue(err.startswith(b"tolve: "), err)
                with open(mark_path, "rb") as f:
                    self.assertEqual(f.read(), MARK_FILE)
                self.assertEqual(sorted(os.listdir(folder)), before, "the export left a file behind")

    def test_an_import_from_standard_input_takes_every_byte(self):
        # Ctrl-Z ends a text stream of Windows' C runtime, and its CR LF becomes LF.
        talk = SENT.replace(b"fair@wine", b"talk@wine").replace(b"20190827", b"20190829")
        sent = SENT.replace(b"SUMMARY:Fair", b"SUMMARY:Fair\x1a") + talk.replace(b"SUMMARY:Fair", b"SUMMARY:Talk")
        status, out, err = self.wine.run("--import-ical", "-", "--dry-run", stdin=sent)
        self.assertEqual((status, err), (0, b""), out)
        self.assertIn(b"Days taken: 2", out)
        self.assertIn(b"2019-08-27, 2019-08-29", out)


class InTheConsole(WineTest):
    def test_what_is_printed_reaches_the_console(self):
        cases = {
            "help": (["--help"], 0, USAGE),
            "version": (["--version"], 0, "tolve "),
            "export": (["--export-ical", "-"], 0, "BEGIN:VCALENDAR"),
            "wrong option": (["--bogus"], 2, "tolve: Unknown option 'bogus'."),
        }
        for name, (args, status, first_line) in cases.items():
            with self.subTest(name):
                code, screen = self.wine.in_console(*args)
                self.assertEqual(code, status, screen)
                lines = screen.splitlines()
                self.assertTrue(lines and lines[0].startswith(first_line), screen)
                if name == "export":
                    self.assertIn("DESCRIPTION:Dentist", lines)
                    self.assertIn("END:VCALENDAR", lines)
                if name == "wrong option":
                    self.assertIn(USAGE, lines)

    def test_a_redirected_output_stays_where_it_leads(self):
        out = os.path.join(self.wine.folder, "out.ics")
        code, screen = self.wine.in_console("--export-ical", "-", stdout_file=out)
        self.assertEqual(code, 0, screen)
        self.assertEqual(screen.strip(), "", "the calendar went to the console, not the file")
        with open(out, "rb") as f:
            exported = f.read()
        self.assertTrue(exported.startswith(b"BEGIN:VCALENDAR\r\n"), exported)
        self.assertNotIn(b"\r\r", exported)

    def test_an_error_reaches_the_console_beside_a_redirected_output(self):
        out = os.path.join(self.wine.folder, "out.txt")
        target = wine_prefix.windows_path(os.path.join(self.wine.folder, "no such folder", "marks.ics"))
        code, screen = self.wine.in_console("--export-ical", target, stdout_file=out)
        self.assertEqual(code, 1, screen)
        self.assertTrue(screen.startswith("tolve: cannot write "), screen)
        self.assertEqual(os.path.getsize(out), 0)


class ImportWithoutTheCalendar(WineTest):
    def test_the_import_writes_the_file_and_a_second_one_changes_nothing(self):
        mark_path = os.path.join(self.wine.folder, "tolve", "tolve.ini")
        sent = os.path.join(self.wine.folder, "sent.ics")
        with open(sent, "wb") as f:
            f.write(SENT)
        status, out, err = self.wine.run("--import-ical", wine_prefix.windows_path(sent))
        self.assertEqual((status, err), (0, b""), out)
        self.assertIn(b"Days taken: 1", out)
        with open(mark_path, "rb") as f:
            marks = f.read()
        self.assertIn(b"20190827 Fair", marks)
        self.assertIn(b"20190815 Dentist", marks)
        status, out, err = self.wine.run("--import-ical", wine_prefix.windows_path(sent))
        self.assertEqual((status, err), (0, b""), out)
        self.assertIn(b"Days taken: 0", out)
        with open(mark_path, "rb") as f:
            self.assertEqual(f.read(), marks)


class WithTheCalendarOpen(WineTest):
    def window_shown(self):
        return subprocess.run(["xdotool", "search", "--name", MAIN_TITLE], env=self.wine.env,
                              capture_output=True).returncode == 0

    def test_the_open_calendar_imports_and_its_report_comes_back(self):
        mark_path = os.path.join(self.wine.folder, "tolve", "tolve.ini")
        sent = os.path.join(self.wine.folder, "sent.ics")
        with open(sent, "wb") as f:
            f.write(SENT)
        calendar = subprocess.Popen(["wine", self.wine.program], env=self.wine.env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 60
            while not self.window_shown():
                self.assertIsNone(calendar.poll(), "the calendar ended before its window showed")
                self.assertLess(time.monotonic(), deadline, "the calendar showed no window")
                time.sleep(0.5)
            status, out, err = self.wine.run("--import-ical", wine_prefix.windows_path(sent))
            self.assertEqual(status, 0, (out, err))
            self.assertIn(b"Days taken: 1", out)
            # Written by the open calendar, under its lock, before it answered.
            with open(mark_path, "rb") as f:
                marks = f.read()
            self.assertIn(b"20190827 Fair", marks)
            self.assertIn(b"20190815 Dentist", marks)
            self.assertIsNone(calendar.poll(), "the open calendar ended")
        finally:
            wine_prefix.end(self.wine.env)
            calendar.wait(timeout=60)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    for flag in ("--launcher", "--wine-dir"):
        at = sys.argv.index(flag)
        value = os.path.abspath(sys.argv.pop(at + 1))
        sys.argv.pop(at)
        if flag == "--launcher":
            LAUNCHER = value
        else:
            WINE_DIR = value
    unittest.main(verbosity=2)
