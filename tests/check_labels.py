#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every test of the build carries a label, and its name starts with one of its labels, so that
`ctest -L <label>` finds every test of that part. Reads `ctest --show-only=json-v1`."""
import json
import subprocess
import sys


def main(ctest, build):
    shown = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                           check=True, capture_output=True, text=True).stdout
    wrong = []
    for test in json.loads(shown)["tests"]:
        name = test["name"]
        labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
        if not labels:
            wrong.append(f"{name}: no label")
        elif name.split(".", 1)[0] not in labels:
            wrong.append(f"{name}: its name does not start with one of its labels {labels}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
