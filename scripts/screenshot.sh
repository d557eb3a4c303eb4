#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the calendar with a few marked days on a private virtual display (Xvfb, under the openbox
# window manager), opens its list of marked days beside it, saves a PNG of both windows side by
# side with their title bars (transparent around them) and closes the calendar the way the
# title-bar close box does.
#
#   scripts/screenshot.sh [--today | --date YYYY-MM-DD] [--binary PATH] [OUTPUT.png]
#
# By default today is 1 August 2019 and the picture goes to docs/screenshot.png, the README's
# and the software centres'. The binary defaults to build/app/tolve, built first when missing.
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
    -h|--help) sed -n '3,11p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) output=$1; shift ;;
  esac
done

if [ ! -x "$binary" ] && [ "$binary" = build/app/tolve ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$(nproc)" --target tolve
fi

# The README's picture shows the calendar as designed, in English, whatever the developer's
# own locale.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Debian's python3-xlib belongs to the system interpreter, not to one of its own on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" - "$binary" "$output" "$date" <<'PY'
import datetime
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.getcwd(), "tests", "e2e"))
import harness

binary, output, date = sys.argv[1:]
# A plain date only, before it reaches FAKETIME.
today = datetime.date.fromisoformat(date) if date else datetime.date.today()

# Days after today with their kind and note, all inside the grid around today.
SAMPLE = ((4, 1, "Team meeting"), (14, 2, "Dentist 10:30"), (22, 3, "Anna's birthday"),
          (32, 1, ""), (45, 2, "Holiday, back on the 30th"))
ALL_DATES = (163 + 87 // 2, 608 + 21 // 2)  # the main window's "All  Dates"


def mark_file():
    lines = [" "]
    for days, kind, note in SAMPLE:
        try:
            day = today + datetime.timedelta(days=days)
        except OverflowError:
            continue
        if day.year <= 9999:
            lines.append(f"marked{kind}={day.year:04d}{day.month:02d}{day.day:02d} {note}")
    return ("\r\n".join(lines) + "\r\n").encode()


def save_rgba_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    stride = 4 * width
    raw = b"".join(b"\0" + bytes(rgba[r * stride:(r + 1) * stride]) for r in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def both_windows(screen, frames):
    """The bounding box of the frames, each frame's pixels opaque and the rest transparent."""
    left = min(x for x, _, _, _ in frames)
    top = min(y for _, y, _, _ in frames)
    right = max(x + w for x, _, w, _ in frames)
    bottom = max(y + h for _, y, _, h in frames)
    width, height = right - left, bottom - top
    shot = screen.screenshot((left, top, width, height))
    rgba = bytearray(4 * width * height)
    for x0, y0, w, h in frames:
        for y in range(y0 - top, y0 - top + h):
            for x in range(x0 - left, x0 - left + w):
                i = 3 * (y * width + x)
                rgba[4 * (y * width + x):4 * (y * width + x) + 4] = bytes(shot.rgb[i:i + 3]) + b"\xff"
    return width, height, rgba


session = harness.Session(os.path.abspath(binary), window_manager=True)
try:
    app = session.start(date=f"{today.isoformat()} 09:00:00" if date else None,
                        files={"tolve.ini": mark_file()})
    main = session.screen.wait_for_window("  Tolve", app=app, timeout=30)
    main.activate()
    main.idle()
    main.click(*ALL_DATES)
    listing = session.screen.wait_for_window("Marked Dates", app=app)
    listing.idle()
    main.activate()  # the calendar in front, its list beside it
    main.idle()
    width, height, rgba = both_windows(session.screen, [main.frame_geometry(), listing.frame_geometry()])
    save_rgba_png(output, width, height, rgba)
    main.close_through_window_manager()
    status = app.wait_exit()
    if status != 0:
        sys.exit(f"tolve ended with status {status}:\n{app.output()}")
finally:
    session.close()
print(f"screenshot ({width} x {height}) saved to {os.path.abspath(output)}")
PY
