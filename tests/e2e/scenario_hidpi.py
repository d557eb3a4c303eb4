#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar at scale factors 1, 1.5 and 2, and under a dark desktop theme: the window grows by
the factor, the cells keep their flat colours at the scaled places, every text is whole (it grows
with the factor and no ink touches the edge of its box), the mark pictures are sharp at 2 (the
white line across is exactly 3 * 2 device pixels high, with no blended rows), and every text keeps
a contrast ratio of at least 4.5:1 to its background, the theme's buttons included. The pale blue
month letters on grey (about 1.3:1) are an open question of the calendar's colours: they are only
checked to keep exactly those colours, whatever the theme. Screenshots at scale 1 and 2 are kept
beside the test output."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check  # noqa: E402
from calendar_model import (BACK_POINTS, CELL_SIZE, CELLS, CLIENT, GREY, GRID_START, MAIN_TITLE,  # noqa: E402
                            PANEL_POINT, PICTURES, START_TIME, TODAY, WHITE, cell_centre, cell_date,
                            cell_origin, grid_colours)

# Room for the window at 2: it sits at (603, 85) logical pixels, so it ends at (2350, 1464).
SCREEN = (2560, 1600)

LETTER_BLUE = (192, 192, 255)
# Cells marked by left clicks (each click moves a day to the next kind): Monday 5, Tuesday 6 and
# Wednesday 7 August, kinds 1, 2, 3. The last one marked keeps the focus ring.
MARKED = {21: 1, 22: 2, 23: 3}
FOCUSED = 23

DARK_DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
INK = 16  # a channel this far from the background is text
MIN_CONTRAST = 4.5


def cell_rect(k):
    return (*cell_origin(k), *CELL_SIZE)


def text_boxes():
    """name -> (logical rectangle, inset, background): the text must lie inside the rectangle
    less the inset, across and down (its frame, a button's border, a cell's edges and focus
    ring). A background
    of None is a button's face."""
    boxes = {}
    weekdays = ("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday")
    for i, (name, left) in enumerate(zip(weekdays, (13, 83, 148, 227, 298, 373, 445))):
        width = 65 if i == 2 else 53 if i == 3 else 49
        boxes[name] = ((32 + left, 17, width, 17), 0, GREY)
    for column, tops in enumerate(((56, 83, 109), (187, 213, 240), (360, 387, 413),
                                   (496, 523, 549))):
        for row, top in enumerate(tops):
            # The left column starts one pixel outside the client area.
            boxes[f"month letter {column}.{row} left"] = ((0, top, 32, 26), 0, GREY)
            boxes[f"month letter {column}.{row} right"] = ((539, top, 33, 26), 0, GREY)
    boxes["month display"] = ((267, 608, 80, 21), 1, GREY)
    boxes["year display"] = ((427, 608, 47, 21), 1, GREY)
    for name, left, width in (("Current  Month", 33, 113), ("All  Dates", 163, 87),
                              ("month up", 355, 25), ("month down", 385, 25),
                              ("year up", 482, 25), ("year down", 512, 25)):
        # Inside the border and its highlight, and clear of the rounded corners.
        boxes[name] = ((left, 608, width, 21), (4, 2), None)
    colours = grid_colours(GRID_START, TODAY)
    for k in range(CELLS):
        x, y, w, h = cell_rect(k)
        if k in MARKED:
            # The day number of a marked day sits on its picture's panel, above the focus ring.
            boxes[f"cell {k}"] = ((x + 6, y + 8, 61, 30), 1, PICTURES[MARKED[k]][1])
        else:
            boxes[f"cell {k}"] = ((x, y, w, h), 5, colours[k])
    return boxes


# Pale blue on grey by the calendar's choice of colours; see the module's note.
LETTERS = {name for name in text_boxes() if name.startswith("month letter")}


def device_box(box, inset, scale):
    """The device pixels where a box's text may be: the rectangle's edges rounded to the nearest
    pixel, as Qt maps widget geometry, less the inset; at a fractional factor one pixel more,
    where a frame line blends into its neighbours."""
    x, y, w, h = box
    left, top = math.floor(x * scale + 0.5), math.floor(y * scale + 0.5)
    right, bottom = math.floor((x + w) * scale + 0.5), math.floor((y + h) * scale + 0.5)
    def device(logical):
        return math.ceil(logical * scale) + (0 if scale == int(scale) else 1) if logical else 0
    across, down = (device(i) for i in (inset if isinstance(inset, tuple) else (inset, inset)))
    return left + across, top + down, right - left - 2 * across, bottom - top - 2 * down


def differs(a, b, by=INK):
    return max(abs(p - q) for p, q in zip(a, b)) > by


def face_colour(shot, left, width, y):
    """A button face's colour in row y: a gradient runs down the face, so each row has its
    own. Text that reached an edge of the box would make the two ends differ."""
    ends = shot.pixel(left, y), shot.pixel(left + width - 1, y)
    return ends[0] if ends[0] == ends[1] else None


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


class Text:
    """The ink of one text box: its bounding box in the box, and its strongest contrast."""

    def __init__(self, shot, box, inset, background, scale):
        left, top, width, height = device_box(box, inset, scale)
        self.size = (width, height)
        self.backgrounds = set()
        self.bounds = None
        self.contrast = 0.0
        self.strongest = None
        self.uneven_rows = []
        inks = {}
        for y in range(top, top + height):
            back = background or face_colour(shot, left, width, y)
            if back is None:
                self.uneven_rows.append(y - top)
                continue
            self.backgrounds.add(back)
            for x in range(left, left + width):
                p = shot.pixel(x, y)
                if differs(p, back):
                    inks[p] = inks.get(p, 0) + 1
                    ix, iy = x - left, y - top
                    b = self.bounds or (ix, iy, ix, iy)
                    self.bounds = (min(b[0], ix), min(b[1], iy), max(b[2], ix), max(b[3], iy))
                    ratio = contrast(p, back)
                    if ratio > self.contrast:
                        self.contrast, self.strongest = ratio, (p, back)
        # The colour of most of the ink: the text's own, where the edges blend.
        self.colour = max(inks, key=inks.get) if inks else None

    def extent(self):
        x0, y0, x1, y1 = self.bounds
        return x1 - x0 + 1, y1 - y0 + 1

    def touches_edge(self):
        x0, y0, x1, y1 = self.bounds
        return x0 == 0 or y0 == 0 or x1 == self.size[0] - 1 or y1 == self.size[1] - 1


def check_window_size(window, scale):
    _, _, width, height = window.geometry()
    for seen, logical in ((width, CLIENT[0]), (height, CLIENT[1])):
        check(abs(seen - logical * scale) < 1,
              f"at {scale}: client area {width} x {height}, expected {CLIENT[0]} x {CLIENT[1]} "
              f"times {scale}")


def check_cell_colours(shot, scale):
    colours = grid_colours(GRID_START, TODAY)
    wrong = []
    for k in range(CELLS):
        x, y = cell_origin(k)
        if k in MARKED:
            continue  # shows its picture
        for dx, dy in BACK_POINTS:
            seen = shot.pixel(round((x + dx + 0.5) * scale), round((y + dy + 0.5) * scale))
            if seen != colours[k]:
                wrong.append(f"cell {k} at +{dx},+{dy}: {seen}, expected {colours[k]}")
    check(not wrong, f"at {scale}, cells with the wrong colour:\n  " + "\n  ".join(wrong))


def read_texts(shot, scale):
    texts = {}
    for name, (box, inset, background) in text_boxes().items():
        text = Text(shot, box, inset, background, scale)
        check(text.bounds is not None, f"at {scale}: no text in {name}")
        texts[name] = text
    return texts


def check_texts_whole(texts, scale, at_one):
    problems = []
    for name, text in texts.items():
        if text.uneven_rows:
            problems.append(f"{name}: the ends of rows {text.uneven_rows} differ, as where ink "
                            f"reaches the edge")
        if text.touches_edge():
            problems.append(f"{name}: its ink {text.bounds} touches the edge of its "
                            f"{text.size[0]} x {text.size[1]} box")
        if at_one is not None:
            for seen, single, what in zip(text.extent(), at_one[name].extent(), ("wide", "high")):
                expected = single * scale
                if abs(seen - expected) > 0.1 * expected + 2:
                    problems.append(f"{name}: {seen} pixels {what}, expected about {expected:g} "
                                    f"({single} at 1)")
    check(not problems, f"at {scale}, texts not whole:\n  " + "\n  ".join(problems))


def check_contrast(texts, where):
    """Every text stands out from its background; the month letters keep their own pale blue
    on grey."""
    weak = []
    for name, text in texts.items():
        if name in LETTERS:
            check(text.colour == LETTER_BLUE and text.backgrounds == {GREY},
                  f"{where}: {name} drawn in {text.colour} on {text.backgrounds}")
        elif text.contrast < MIN_CONTRAST:
            weak.append(f"{name}: {text.contrast:.2f}:1 ({text.strongest[0]} on "
                        f"{text.strongest[1]})")
    check(not weak, f"{where}: texts below {MIN_CONTRAST}:1:\n  " + "\n  ".join(weak))


def check_pictures(shot, scale):
    """Each marked cell shows its picture; at whole factors the white line across is exactly
    3 * factor rows between rows of the main colour, nothing blended."""
    for k, kind in MARKED.items():
        main, panel = PICTURES[kind]
        x, y = cell_origin(k)
        seen = shot.pixel(round((x + PANEL_POINT[0] + 0.5) * scale),
                          round((y + PANEL_POINT[1] + 0.5) * scale))
        check(seen == panel, f"at {scale}: cell {k} shows {seen}, expected the panel {panel}")
        if scale != int(scale) or k == FOCUSED:
            continue  # the focus ring crosses the line
        s = int(scale)
        for column in (10, 36, 60):
            # Logical rows 1..8 of the cell: main colour, the white line at rows 3..5, main.
            profile = [shot.pixel((x + column) * s, row) for row in range((y + 1) * s, (y + 9) * s)]
            expected = [main] * (2 * s) + [WHITE] * (3 * s) + [main] * (3 * s)
            check(profile == expected,
                  f"at {scale}: cell {k} (kind {kind}), column {column}: rows from the top "
                  f"{profile}, expected {2 * s} of {main}, {3 * s} white, {3 * s} of {main}")


def show(session, scale, env, home):
    app = session.start(date=START_TIME, home=home, env={"QT_SCALE_FACTOR": f"{scale:g}", **env})
    window = session.screen.wait_for_window(MAIN_TITLE, app=app)
    window.focus()
    window.idle()
    # Clicks in one cell land apart, so that two of them never make a double-click.
    for k, kind in MARKED.items():
        x, y = cell_centre(k)
        for i in range(kind):
            window.click(round((x + 12 * i - 12) * scale), round(y * scale))
            window.idle()
    session.screen.move(0, 0)  # no hover look on any button
    shot = window.idle()
    return app, window, shot


def close(app, window, where):
    window.request_close()
    status = app.wait_exit()
    check(status == 0, f"{where}: tolve ended with status {status}\n{app.output()}")


def scenario(session):
    check(cell_date(17) == TODAY and all(cell_date(k).month == 8 for k in MARKED),
          "the expected grid itself is wrong")
    # One home for every run: the font cache is built once.
    home = None
    at_one = None
    for scale, env, where in ((1, {}, "scale 1"), (1.5, {}, "scale 1.5"), (2, {}, "scale 2"),
                              (1, DARK_DESKTOP, "dark at scale 1"),
                              (2, DARK_DESKTOP, "dark at scale 2")):
        app, window, shot = show(session, scale, env, home)
        home = app.home
        if scale in (1, 2):
            name = where.replace(" ", "_")
            shot.save_png(os.path.join(session.artifacts, f"scenario_hidpi.{name}.png"))
        check_window_size(window, scale)
        check_cell_colours(shot, scale)
        texts = read_texts(shot, scale)
        check_texts_whole(texts, scale, at_one)
        if at_one is None:
            at_one = texts
        check_pictures(shot, scale)
        if env:
            faces = [t for n, t in texts.items() if text_boxes()[n][2] is None]
            check(all(luminance(b) < 0.2 for t in faces for b in t.backgrounds),
                  f"{where}: the buttons are not dark, the dark theme did not apply")
        check_contrast(texts, where)
        close(app, window, where)


if __name__ == "__main__":
    sys.exit(harness.run(scenario, screen_size=SCREEN))
