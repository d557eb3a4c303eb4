#!/usr/bin/env bash
# Opens the calendar on a private virtual display (Xvfb), saves a PNG of its window and closes it
# the way the title-bar close box does.
#
#   scripts/screenshot.sh [--today | --date YYYY-MM-DD] [--binary PATH] [OUTPUT.png]
#
# By default today is 1 August 2019 and the picture goes to docs/screenshot.png, the README's.
# The binary defaults to build/app/tolve, which is built first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

date=2019-08-01
binary=build/app/tolve
output=docs/screenshot.png
while [ $# -gt 0 ]; do
  case "$1" in
    --today) date=; shift ;;
    --date) date=${2:?--date needs YYYY-MM-DD}; shift 2 ;;
    --binary) binary=${2:?--binary needs a path}; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) output=$1; shift ;;
  esac
done

if [ ! -x "$binary" ] && [ "$binary" = build/app/tolve ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$(nproc)" --target tolve
fi

# Debian's python3-xlib belongs to the system interpreter, not to one of its own on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" - "$binary" "$output" "$date" <<'PY'
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.getcwd(), "tests", "e2e"))
import harness

binary, output, date = sys.argv[1:]
if date:
    datetime.date.fromisoformat(date)  # refuse anything but a plain date before it reaches FAKETIME
session = harness.Session(os.path.abspath(binary))
try:
    app = session.start(date=f"{date} 09:00:00" if date else None)
    window = session.screen.wait_for_window("  Tolve", app=app, timeout=30)
    window.focus()
    window.idle().save_png(output)
    window.request_close()
    status = app.wait_exit()
    if status != 0:
        sys.exit(f"tolve ended with status {status}:\n{app.output()}")
finally:
    session.close()
print(f"screenshot saved to {os.path.abspath(output)}")
PY
