#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""libical's time zones are found beside the program wherever the program's folder is, whatever
its name: the time zone tests of a test program, copied with its zoneinfo folder into folders
named in and beyond the system's code page, pass there too.

    time_zones_moved.py PROGRAM -- EMULATOR...

EMULATOR is the build's wine_run.py command, which runs the copied program."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None  # set from the command line
EMULATOR = None

FOLDERS = {
    "plain": "Tolve",
    "in the code page": "Ångström",
    "beyond the code page": "Календарь",
    "ideographs": "日本の暦",
    "with spaces and dots": "My Calendar 1.0",
}


class TimeZonesBesideTheProgram(unittest.TestCase):
    def test_found_in_any_folder(self):
        beside = os.path.dirname(PROGRAM)
        for case, name in FOLDERS.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as scratch:
                folder = os.path.join(scratch, name)
                os.mkdir(folder)
                program = shutil.copy(PROGRAM, folder)
                shutil.copytree(os.path.join(beside, "zoneinfo"), os.path.join(folder, "zoneinfo"))
                done = subprocess.run([*EMULATOR, program, "--gtest_filter=Zones/IcalTimeZone.*"],
                                      stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
                out = done.stdout.decode(errors="replace")
                self.assertEqual(done.returncode, 0, out + done.stderr.decode(errors="replace"))
                self.assertIn("[  PASSED  ]", out)


if __name__ == "__main__":
    at = sys.argv.index("--")
    PROGRAM = os.path.abspath(sys.argv[1])
    EMULATOR = sys.argv[at + 1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
