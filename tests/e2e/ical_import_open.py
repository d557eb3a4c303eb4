#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""iCalendar imported by the open calendar. An .ics file dragged from another program through
the real XDND exchange and dropped on the calendar shows a box first: Cancel leaves the grid and
the file as they were, Import marks the days on the grid and writes them to the file. A file of
another kind is refused under the cursor. `tolve --import-ical FILE` started while the calendar is
open has the open calendar import it: the days show on its grid at once, the file holds them when
the second copy ends, and the second copy prints the report."""

import datetime
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from calendar_model import BOX_TITLE, MAIN_TITLE, PANEL, cell_centre, cell_of, panel_pixel  # noqa: E402
from mark_file_support import read  # noqa: E402

OURS = b" \r\nmarked2=20190815 Dentist 10:30\r\n"
SOURCE_TITLE = "Drag source"


def calendar(*events):
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Tolve e2e//Drop//EN"]
    for uid, day, summary in events:
        lines += ["BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20190801T000000Z",
                  f"DTSTART;VALUE=DATE:{day:%Y%m%d}", f"SUMMARY:{summary}", "END:VEVENT"]
    return ("\r\n".join(lines + ["END:VCALENDAR"]) + "\r\n").encode()


TRIP, TALK, FAIR = datetime.date(2019, 8, 20), datetime.date(2019, 8, 22), datetime.date(2019, 8, 27)
DROPPED = calendar(("trip@e2e", TRIP, "Trip"), ("talk@e2e", TALK, "Talk"))
SENT = calendar(("fair@e2e", FAIR, "Fair"))


def drag(session, window, path, at):
    """Drags path from a fresh drag source, its window at `at`, onto the calendar's grid; what
    the source says the drop did. The source stays: the calendar reads the files after the drop."""
    source = session.start(os.environ["TOLVE_E2E_DRAG_SOURCE"], copy=False, args=[f"{at[0]},{at[1]}", path])
    source_window = session.screen.wait_for_window(SOURCE_TITLE, app=source)
    source_window.idle()
    x, y = source_window.to_screen(60, 60)
    tx, ty = window.to_screen(*cell_centre(cell_of(datetime.date(2019, 8, 14))))
    screen = session.screen
    screen.press(x, y)
    # The drag begins after a few pixels' move; each move then asks the target again.
    for step in range(1, 21):
        screen.move(x + (tx - x) * step // 20, y + (ty - y) * step // 20)
        time.sleep(0.01)
    time.sleep(0.1)
    screen.release(tx, ty)
    wait_until(lambda: source.output().strip().endswith(("copied", "ignored")), harness.DEFAULT_TIMEOUT,
               "the drag source's word")
    return source.output().strip().splitlines()[-1]


def marks_shown(window, days):
    shot = window.screenshot()
    return all(panel_pixel(shot, day) == PANEL[1] for day in days)


def answer_box(session, app, key):
    box = session.screen.wait_for_window(BOX_TITLE, app=app)
    box.focus()
    box.key(key)
    wait_until(lambda: not session.screen.find_windows(BOX_TITLE), harness.DEFAULT_TIMEOUT, "the box to close")


def scenario(session):
    app = session.start(files={"tolve.ini": OURS, "drop.ics": DROPPED, "sent.ics": SENT,
                               "notes.txt": b"not a calendar\n"})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.idle()
    path = app.path("tolve.ini")

    check(drag(session, window, app.path("notes.txt"), (0, 0)) == "ignored", "a text file was taken by the drop")
    check(not session.screen.find_windows(BOX_TITLE), "a text file's drop showed a box")

    check(drag(session, window, app.path("drop.ics"), (0, 300)) == "copied", "the calendar refused the .ics file")
    answer_box(session, app, "Escape")
    window.idle()
    check(not marks_shown(window, [TRIP]) and not marks_shown(window, [TALK]), "Cancel marked the days")
    time.sleep(0.7)  # longer than the saver's wait
    check(read(path) == OURS, f"Cancel changed the file: {read(path)!r}")

    check(drag(session, window, app.path("drop.ics"), (0, 600)) == "copied", "the calendar refused the .ics file")
    answer_box(session, app, "Return")
    wait_until(lambda: marks_shown(window, [TRIP, TALK]), 1.0, "the dropped days on the grid")
    wait_until(lambda: b"20190820 Trip" in read(path) and b"20190822 Talk" in read(path), 2.0,
               "the dropped days in the file")
    check(b"20190815 Dentist 10:30" in read(path), f"the import lost a mark: {read(path)!r}")

    second = session.start(app.exe, copy=False, home=app.home, args=["--import-ical", app.path("sent.ics")])
    status = second.wait_exit()
    check(status == 0, f"the second copy's import ended with status {status}\n{second.output()}")
    check(b"20190827 Fair" in read(path), f"the file lacks the sent day when the second copy ends: {read(path)!r}")
    check("Days taken: 1" in second.output(), f"the second copy printed no report:\n{second.output()}")
    wait_until(lambda: marks_shown(window, [FAIR]), 0.5, "the sent day on the grid")
    check(len(session.screen.find_windows(MAIN_TITLE)) == 1, "the second copy opened a window of its own")

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"tolve ended with status {status}\n{app.output()}")
    for line in (b"20190815 Dentist 10:30", b"20190820 Trip", b"20190822 Talk", b"20190827 Fair"):
        check(line in read(path), f"after the close the file lacks {line!r}: {read(path)!r}")


if __name__ == "__main__":
    sys.exit(harness.run(scenario, window_manager=True))
