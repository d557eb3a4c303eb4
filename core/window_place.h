// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens: at the place it asks for wherever it fits the screen's free area,
// else moved just as far as it must to fit, so that no part of it is out of reach.

namespace tolve {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The top-left corner for a window whose outer frame is `frame` wide and high, wanted at
// `wanted`, inside `area`. A window larger than the area keeps its top and left edges
// inside it, where its title bar and first controls are.
ScreenPoint fit_window(ScreenPoint wanted, int frame_width, int frame_height, const ScreenRect& area);

}  // namespace tolve
