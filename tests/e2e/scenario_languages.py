#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar in German and in French, next to the English run, today being 1 August 2019.

Each run's locale is its own environment's (LANG and LC_TIME; Qt reads the locale's name, so no
system locale need be generated). The grid's cells are the English run's pixel for pixel; the
weekday row, the buttons, the month display and the month letters show the language's own
words; the note dialog's caption, the list's title and its row's date follow the language; and a
note stored there leaves the mark file byte for byte as the English run leaves it."""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import MAIN_TITLE, START_TIME, cell_centre, cell_of  # noqa: E402
from mark_file_support import HEADER, read  # noqa: E402

DAY = datetime.date(2019, 10, 7)  # a Monday on the grid, in a month whose name differs
NOTE = "Zahnarzt M\u00fcller \u20ac40"
DIALOG_LEFT_BUTTON = (8 + 113 // 2, 60 + 25 // 2)

# (name, locale, the note dialog's caption, the list's title, the parts that are as in English)
LANGUAGES = (
    ("english", "C.UTF-8", " 7-Oct-2019", "Marked Dates", ()),
    # "August" is German too.
    ("german", "de_DE.UTF-8", " 7-Okt-2019", "Markierte Tage", ("the month display",)),
    ("french", "fr_FR.UTF-8", " 7-Oct-2019", "Dates marqu\u00e9es", ()),
)

# Parts of the main window's client area: (x, y, width, height).
CELLS = (32, 56, 507, 521)
LIST_AREA = (4, 5, 352, 248)  # the marked-dates window's rows, inside the list's frame
TRANSLATED = {
    "the weekday row": (33, 9, 503, 27),
    "the Current Month button": (35, 610, 109, 17),
    "the All Dates button": (165, 610, 83, 17),
    "the month display": (268, 609, 78, 19),
    "the month letters on the right": (539, 56, 33, 521),
}


def part(shot, rect):
    return bytes(shot.crop(*rect).rgb)


def run(session, name, locale, caption, list_title, _):
    app = session.start(date=START_TIME, env={"LANG": locale, "LC_TIME": locale})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    shot = window.idle()
    shot.save_png(os.path.join(session.artifacts, f"scenario_languages.{name}.png"))

    window.click(*cell_centre(cell_of(DAY)), button=3)
    dialog = session.screen.wait_for_window(caption, app=app)
    dialog.focus()
    dialog.idle()
    dialog.type_text(NOTE)
    dialog.idle()
    dialog.click(*DIALOG_LEFT_BUTTON)
    harness.wait_until(lambda: not dialog.viewable(), harness.DEFAULT_TIMEOUT,
                       f"the {name} note dialog to close after its left button")

    window.focus()
    window.key("ctrl+d")
    rows = part(session.screen.wait_for_window(list_title, app=app).idle(), LIST_AREA)

    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"the {name} run ended with status {status}\n{app.output()}")
    return shot, read(app.path("tolve.ini")), rows


def scenario(session):
    runs = {language[0]: run(session, *language) for language in LANGUAGES}
    as_in_english = {language[0]: language[4] for language in LANGUAGES}
    caption_of = {language[0]: language[2] for language in LANGUAGES}
    english_shot, english_file, english_rows = runs["english"]
    check(english_file == HEADER + f"marked1={DAY:%Y%m%d} {NOTE}\r\n".encode(),
          f"the English run's mark file holds {english_file!r}")
    for name, (shot, text, rows) in runs.items():
        if name == "english":
            continue
        # The list's row reads the day's date as the caption does: "Okt" in German, "Oct" in French.
        same_rows = rows == english_rows
        check(same_rows == (caption_of[name] == caption_of["english"]),
              f"the {name} list's row " + ("reads as the English one" if same_rows else "differs from the English one"))
        check(text == english_file, f"the {name} run's mark file holds\n{text!r}\nthe English one\n{english_file!r}")
        check(part(shot, CELLS) == part(english_shot, CELLS), f"the {name} grid's cells differ from the English ones")
        for what, rect in TRANSLATED.items():
            same = part(shot, rect) == part(english_shot, rect)
            check(same == (what in as_in_english[name]),
                  f"{what} in the {name} run " + ("is the English one" if same else "differs from the English one"))
    for what, rect in TRANSLATED.items():
        check(part(runs["german"][0], rect) != part(runs["french"][0], rect),
              f"{what} is the same in German and in French")


if __name__ == "__main__":
    sys.exit(harness.run(scenario))
