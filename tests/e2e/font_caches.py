#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The machine's fontconfig caches, before and after the test suite.

    font_caches.py snapshot STATE   records every cache file's name and contents
    font_caches.py compare STATE    fails, naming the files, if any was added, removed or changed

No scenario may change them: a cache rewritten under a faked clock makes every program started later
rescan all fonts. The folders are the machine's and the user's, the ones /etc/fonts/fonts.conf
names; the programs under test have a cache folder of their own.
"""

import hashlib
import json
import os
import sys


def folders():
    home = os.path.expanduser("~")
    user_cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(home, ".cache")
    return ["/var/cache/fontconfig", os.path.join(user_cache, "fontconfig"),
            os.path.join(home, ".fontconfig")]


def contents():
    """{path: sha256 of its bytes} for every file in the folders; a missing folder holds none."""
    found = {}
    for folder in folders():
        for parent, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(parent, name)
                try:
                    with open(path, "rb") as f:
                        found[path] = hashlib.sha256(f.read()).hexdigest()
                except OSError as e:
                    found[path] = f"unreadable: {e.strerror}"
    return found


def differences(before, after):
    lines = []
    for path in sorted(before.keys() | after.keys()):
        if path not in after:
            lines.append(f"removed: {path}")
        elif path not in before:
            lines.append(f"added:   {path}")
        elif before[path] != after[path]:
            lines.append(f"changed: {path}")
    return lines


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("snapshot", "compare"):
        print(__doc__, file=sys.stderr)
        return 2
    command, state = sys.argv[1:]
    if command == "snapshot":
        recorded = contents()
        with open(state, "w") as f:
            json.dump(recorded, f, indent=1, sort_keys=True)
        print(f"{len(recorded)} font cache files recorded in {', '.join(folders())}")
        return 0
    with open(state) as f:
        before = json.load(f)
    changed = differences(before, contents())
    if changed:
        print("The machine's fontconfig caches changed while the scenarios ran:", *changed, sep="\n  ")
        print("A program started by them wrote there, or something else on this machine did at the "
              "same time (fc-cache, a program under a faked clock run by hand or by another test run).")
        return 1
    print(f"the {len(before)} font cache files are unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
