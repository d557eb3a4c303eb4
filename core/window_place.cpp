// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place.h"

#include <algorithm>

namespace tolve {

namespace {

int fit_edge(int wanted, int length, int area_start, int area_length)
{
    // The far edge first, so that the near edge wins when the window is larger than the area.
    return std::max(std::min(wanted, area_start + area_length - length), area_start);
}

}  // namespace

ScreenPoint fit_window(ScreenPoint wanted, int frame_width, int frame_height, const ScreenRect& area)
{
    return {fit_edge(wanted.x, frame_width, area.x, area.width),
            fit_edge(wanted.y, frame_height, area.y, area.height)};
}

}  // namespace tolve
