// SPDX-License-Identifier: GPL-3.0-or-later
// The window system asked of Qt: X beside a Wayland compositor unless the user chose.

#include "app/platform/window_system.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tolve {
namespace {

struct PlatformCase {
    const char* name;
    const char* qpa_platform;
    const char* display;
    bool platform_argument;
    const char* wanted;
};

void PrintTo(const PlatformCase& c, std::ostream* os)
{
    *os << c.name;
}

class WantedPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(WantedPlatform, HonoursTheUsersChoiceAndPrefersX)
{
    const PlatformCase& c = GetParam();
    EXPECT_EQ(wanted_platform(c.qpa_platform, c.display, c.platform_argument).toStdString(),
              std::string(c.wanted));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WantedPlatform,
    ::testing::Values(PlatformCase{"XwaylandBesideTheCompositor", "", ":0", false, "xcb;wayland"},
                      PlatformCase{"UsersWaylandStands", "wayland", ":0", false, ""},
                      PlatformCase{"UsersXcbStands", "xcb", ":0", false, ""},
                      PlatformCase{"PlatformArgumentStands", "", ":0", true, ""},
                      PlatformCase{"NoXServerLeavesQtsChoice", "", "", false, ""}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

// The program's name first, then the platform, then the user's own arguments in their order.
TEST(PlatformArgumentsTest, PutsThePlatformAfterTheProgramName)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "");
    qputenv("DISPLAY", ":7");
    char program[] = "tolve";
    char other[] = "--other";
    char* argv[] = {program, other, nullptr};
    PlatformArguments arguments(2, argv);
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("DISPLAY", display);
    ASSERT_EQ(arguments.argc(), 4);
    EXPECT_STREQ(arguments.argv()[0], "tolve");
    EXPECT_STREQ(arguments.argv()[1], "-platform");
    EXPECT_STREQ(arguments.argv()[2], "xcb;wayland");
    EXPECT_STREQ(arguments.argv()[3], "--other");
    EXPECT_EQ(arguments.argv()[4], nullptr);
}

}  // namespace
}  // namespace tolve
