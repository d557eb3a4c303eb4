// SPDX-License-Identifier: GPL-3.0-or-later
// The second copy's request to show, with the launcher's activation token: the token is
// outside input (anything of the user's can write to the channel), so only a short run of
// printable characters is taken, and a bad one costs the token, never the request.

#include "app/platform/single_copy_parts.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <optional>
#include <ostream>
#include <string>

namespace tolve {
namespace {

using namespace single_copy;

struct LineCase {
    const char* name;
    QByteArray line;
    std::optional<QByteArray> token;  // nullopt: no request to show
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShowRequestLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ShowRequestLine, GivesItsTokenOrNone)
{
    EXPECT_EQ(read_show_request(GetParam().line), GetParam().token);
}

const QByteArray mutter_token = "0b3a1d8e-5c4f-4e2a-9d71-2f6c8e0a4b19_TIME123456789";
const QByteArray longest(longest_token, 't');

INSTANTIATE_TEST_SUITE_P(Lines, ShowRequestLine,
                         ::testing::Values(LineCase{"PlainShow", "show\n", QByteArray()},
                                           LineCase{"ShowWithAToken", "show " + mutter_token + "\n", mutter_token},
                                           LineCase{"ShowWithAStartupId",
                                                    "show gnome-shell/Tolve/4242-0-host_TIME99\n",
                                                    QByteArray("gnome-shell/Tolve/4242-0-host_TIME99")},
                                           LineCase{"TheLongestToken", "show " + longest + "\n", longest},
                                           LineCase{"ATokenTooLong", "show " + longest + "t\n", QByteArray()},
                                           LineCase{"AnEmptyToken", "show \n", QByteArray()},
                                           LineCase{"TwoWords", "show one two\n", QByteArray()},
                                           LineCase{"AControlCharacter", "show to\x1bken\n", QByteArray()},
                                           LineCase{"ACarriageReturn", "show token\r\n", QByteArray()},
                                           LineCase{"ANonAsciiByte", "show tok\xc3\xa9n\n", QByteArray()},
                                           LineCase{"ANulByte", QByteArray("show to\0ken\n", 12), QByteArray()},
                                           LineCase{"WithoutItsLineEnd", "show token", std::nullopt},
                                           LineCase{"AnotherWord", "shown token\n", std::nullopt},
                                           LineCase{"ShowInCapitals", "SHOW\n", std::nullopt},
                                           LineCase{"ATabForTheSpace", "show\ttoken\n", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TokenCase {
    const char* name;
    QByteArray token;
    QByteArray request;
};

void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShowRequestSent : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ShowRequestSent, CarriesOnlyAValidToken)
{
    const QByteArray request = show_request_with(GetParam().token);
    EXPECT_EQ(request, GetParam().request);
    EXPECT_LE(request.size(), longest_request);
}

INSTANTIATE_TEST_SUITE_P(Tokens, ShowRequestSent,
                         ::testing::Values(TokenCase{"None", {}, "show\n"},
                                           TokenCase{"AToken", mutter_token, "show " + mutter_token + "\n"},
                                           TokenCase{"TheLongest", longest, "show " + longest + "\n"},
                                           TokenCase{"TooLong", longest + "t", "show\n"},
                                           TokenCase{"WithALineEnd", "token\nshow", "show\n"},
                                           TokenCase{"WithASpace", "to ken", "show\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second copy's environment as its launcher left it, put back after each case.
class SecondCopyEnvironment : public ::testing::Test {
protected:
    static constexpr const char* names[] = {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"};

    void SetUp() override
    {
        for (int i = 0; i < 2; ++i)
            saved_[i] = qEnvironmentVariableIsSet(names[i]) ? std::optional(qgetenv(names[i])) : std::nullopt;
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; ++i) {
            if (saved_[i])
                qputenv(names[i], *saved_[i]);
            else
                qunsetenv(names[i]);
        }
    }
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::optional<QByteArray> saved_[2];
};

struct EnvironmentCase {
    const char* name;
    std::optional<QByteArray> wayland;
    std::optional<QByteArray> startup;
    QByteArray taken;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActivationTokenTaken : public SecondCopyEnvironment,
                             public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(ActivationTokenTaken, AndNeitherVariableIsLeft)
{
    set("XDG_ACTIVATION_TOKEN", GetParam().wayland);
    set("DESKTOP_STARTUP_ID", GetParam().startup);
    EXPECT_EQ(take_activation_token(), GetParam().taken);
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ActivationTokenTaken,
    ::testing::Values(
        EnvironmentCase{"Neither", std::nullopt, std::nullopt, {}},
        EnvironmentCase{"TheWaylandToken", mutter_token, std::nullopt, mutter_token},
        EnvironmentCase{"TheStartupId", std::nullopt, "launcher_TIME7", "launcher_TIME7"},
        EnvironmentCase{"TheWaylandTokenBeforeTheStartupId", mutter_token, "launcher_TIME7", mutter_token},
        EnvironmentCase{"ABadWaylandTokenLeavesTheStartupId", "bad token", "launcher_TIME7", "launcher_TIME7"},
        EnvironmentCase{"BothEmpty", "", "", {}},
        EnvironmentCase{"ATokenTooLong", longest + "t", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
