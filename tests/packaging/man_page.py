#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page, English or translated: man reads it without a warning (as lintian does), it
names every option that `tolve --help` lists, and it calls the buttons what the windows call them
in its language, so none of them can drift apart.

    man_page.py <tolve.1> <program> [<translations/tolve_LANGUAGE.ts>]
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# The buttons the page names, by the context and source text of their translation.
BUTTONS = [
    ("tolve::CalendarWindow", "Current  Month"),
    ("tolve::CalendarWindow", "All  Dates"),
    ("tolve::MarkedDatesWindow", "Clear All"),
    ("tolve::MarkedDatesWindow", "OK"),
]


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


def button_texts(ts_file):
    """The buttons' texts as the page writes them: in one line, spaces single, no shortcut mark."""
    words = {}
    if ts_file:
        for context in ElementTree.parse(ts_file).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") != "unfinished":
                    words[(context.findtext("name"), message.findtext("source"))] = translation.text
    texts = []
    for key in BUTTONS:
        text = words.get(key)
        if text is None:
            if ts_file:
                raise AssertionError(f"{ts_file} does not translate {key[1]!r} in {key[0]}")
            text = key[1]
        texts.append(" ".join(text.replace("&", "").split()))
    return texts


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    page, program = sys.argv[1:3]
    ts_file = sys.argv[3] if len(sys.argv) == 4 else None
    if not os.path.isfile(page):
        print(f"{page} is missing: every language the program speaks has its manual page", file=sys.stderr)
        return 1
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
    for button in button_texts(ts_file):
        if button.replace("-", "\\-") not in text:
            failures.append(f"{page} does not name the button {button!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        return 1
    print(f"{page} reads cleanly and documents {', '.join(options)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
