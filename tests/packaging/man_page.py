#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page: man reads it without a warning (as lintian does), and it names every option
that `tolve --help` lists, so the two cannot drift apart.

    man_page.py <tolve.1> <program>
"""

import os
import re
import subprocess
import sys


def man_warnings(page):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    problems = result.stderr.strip()
    if result.returncode != 0:
        problems += f"\nman ended with status {result.returncode}"
    return problems


def help_options(program):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
    result = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise AssertionError(f"tolve --help ended with {result.returncode}: {result.stderr}")
    return sorted(set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", result.stdout.split("Options:", 1)[1])))


def main():
    page, program = sys.argv[1:]
    failures = []
    warnings = man_warnings(page)
    if warnings:
        failures.append(f"man warns about {page}:\n{warnings}")
    with open(page, encoding="utf-8") as f:
        text = f.read()
    options = help_options(program)
    if not options:
        failures.append("tolve --help lists no options")
    for option in options:
        if option.replace("-", "\\-") not in text:
            failures.append(f"{page} does not document {option}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        return 1
    print(f"{page} reads cleanly and documents {', '.join(options)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
