// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens on screens of different sizes: its own place when it fits, else
// moved just far enough.

#include "core/window_place.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tolve {

void PrintTo(const ScreenPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

using test::PrintTo;

struct PlaceCase {
    const char* name;
    ScreenPoint wanted;
    int width;
    int height;
    ScreenRect area;
    ScreenPoint expected;
};

class FitWindow : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FitWindow, KeepsItsPlaceOrMovesJustEnough)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(fit_window(c.wanted, c.width, c.height, c.area), c.expected);
}

// The main window's frame is 574 x 669 under a window manager with a 20-pixel title bar, the
// list window's 363 x 321; both want their places (603, 85) and, beside it, (1203, 285).
INSTANTIATE_TEST_SUITE_P(
    Screens, FitWindow,
    ::testing::Values(PlaceCase{"MainFitsFullHd", {603, 85}, 574, 669, {0, 0, 1920, 1080}, {603, 85}},
                      PlaceCase{"ListFitsFullHd", {1203, 285}, 363, 321, {0, 0, 1920, 1080}, {1203, 285}},
                      PlaceCase{"MainOnXga", {603, 85}, 574, 669, {0, 0, 1024, 768}, {450, 85}},
                      PlaceCase{"ListOnXga", {1050, 285}, 363, 321, {0, 0, 1024, 768}, {661, 285}},
                      PlaceCase{"MainFitsLaptop", {603, 85}, 574, 669, {0, 0, 1366, 768}, {603, 85}},
                      PlaceCase{"ListOnLaptop", {1203, 285}, 363, 321, {0, 0, 1366, 768}, {1003, 285}},
                      // Scale 2 on 2560 x 1440: 1280 x 720 logical pixels; only the height is short.
                      PlaceCase{"MainAtScaleTwo", {603, 85}, 574, 669, {0, 0, 1280, 720}, {603, 51}},
                      // A panel along the top and one along the left take part of the screen.
                      PlaceCase{"BelowATopPanel", {603, 10}, 574, 669, {0, 32, 1920, 1048}, {603, 32}},
                      PlaceCase{"RightOfALeftPanel", {20, 85}, 574, 669, {64, 0, 1856, 1080}, {64, 85}},
                      PlaceCase{"AboveABottomPanel", {603, 85}, 574, 669, {0, 0, 1366, 728}, {603, 59}},
                      PlaceCase{"ExactlyFits", {450, 99}, 574, 669, {0, 0, 1024, 768}, {450, 99}},
                      PlaceCase{"OnePixelTooFar", {451, 100}, 574, 669, {0, 0, 1024, 768}, {450, 99}},
                      // Taller than the area: the top edge, with the title bar, stays on it.
                      PlaceCase{"TallerThanTheArea", {603, 85}, 574, 669, {0, 0, 640, 480}, {66, 0}},
                      // A second screen to the right of the first.
                      PlaceCase{"SecondScreen", {2500, 85}, 574, 669, {1920, 0, 1024, 768}, {2370, 85}},
                      PlaceCase{"LeftOfTheArea", {1800, 85}, 574, 669, {1920, 0, 1024, 768}, {1920, 85}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
