#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The screenshot for the README and the software centres: scripts/screenshot.sh makes one of
both windows side by side that is at least 620 pixels wide (what software centres ask for), and
the one kept in docs/ is too.

    screenshot.py <program>
"""

import os
import struct
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEAST_WIDTH = 620


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory(prefix="tolve-screenshot-") as folder:
        made = os.path.join(folder, "screenshot.png")
        result = subprocess.run([os.path.join(SOURCE, "scripts", "screenshot.sh"), "--binary", program, made],
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            failures.append(f"scripts/screenshot.sh ended with {result.returncode}:\n{result.stdout}{result.stderr}")
        else:
            width, height = png_size(made)
            if width < LEAST_WIDTH or width <= height:
                failures.append(f"the script's screenshot is {width} x {height}: not two windows side by side "
                                f"at least {LEAST_WIDTH} wide")
    kept = os.path.join(SOURCE, "docs", "screenshot.png")
    width, height = png_size(kept)
    if width < LEAST_WIDTH:
        failures.append(f"docs/screenshot.png is only {width} pixels wide")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
