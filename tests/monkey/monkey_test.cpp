// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: random user actions from a seeded generator on the real windows, offscreen.
// Presses on the day cells (left, right, middle, released outside), keys, wheel turns, the
// buttons, the note dialog with random text, the marked-dates window and now and then a
// new date. After every action the calendar must still be sound (tests/monkey/checks.h).
// A failure prints the seed and the shortest list of actions found that still shows it.
//
//   TOLVE_MONKEY_SEED=<n>             this seed alone (else a few fixed seeds)
//   TOLVE_MONKEY_ACTIONS=<n>          actions per seed
//   TOLVE_MONKEY_SHRINK_SECONDS=<n>   time allowed for shrinking a failure's action list
//   TOLVE_MONKEY_TRACE=1              the calendar's state after each action of the shrunk list
//
// The actions are in actions.h, the driver that performs them in driver.h, the checks in
// checks.h with the grid's own model in grid_model.h, the generator in generator.h and the
// replays and shrinking in shrinker.h.
#include "tests/core/core_test_support.h"
#include "tests/monkey/actions.h"
#include "tests/monkey/driver.h"
#include "tests/monkey/generator.h"
#include "tests/monkey/shrinker.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace tolve::testing {
namespace {

using namespace std::chrono;
using test::iso_text;
using test::ymd;

std::optional<long> env_number(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0)
        return std::nullopt;
    return value;
}

std::vector<std::uint64_t> monkey_seeds()
{
    if (const auto seed = env_number("TOLVE_MONKEY_SEED"))
        return {static_cast<std::uint64_t>(*seed)};
    return {20190801, 1, 7, 31, 99, 2024, 424242, 8675309};
}

QtMessageHandler qt_default_messages = nullptr;

// The offscreen platform says so on every showing of the note dialog; nothing of ours.
void quiet_messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    qt_default_messages(type, context, message);
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override { qt_default_messages = qInstallMessageHandler(quiet_messages); }
    void TearDown() override { qInstallMessageHandler(qt_default_messages); }
};

TEST_P(MonkeyTest, RandomActionsKeepTheCalendarSound)
{
    const std::uint64_t seed = GetParam();
    const long count = env_number("TOLVE_MONKEY_ACTIONS").value_or(2500);
    const seconds shrink_budget{env_number("TOLVE_MONKEY_SHRINK_SECONDS").value_or(150)};

    Generator generator(seed);
    const Date start = generator.start_today();
    std::vector<Action> actions;
    std::string failure;
    const auto began = steady_clock::now();
    Reach reach;
    {
        Calendar calendar(start);
        for (long i = 0; i < count && failure.empty(); ++i) {
            actions.push_back(generator.next(calendar));
            failure = calendar.act(actions.back());
        }
        reach = calendar.reach();
    }
    const double took = duration<double>(steady_clock::now() - began).count();
    std::cout << "seed " << seed << ": " << actions.size() << " actions from " << iso_text(start) << " in " << took
              << " s; reached " << reach.most_marks << " marks, " << reach.limit_messages << " limit messages, "
              << reach.dialog_fill_ins << " note dialog fill-ins, " << reach.notes_stored << " notes stored, "
              << reach.list_jumps << " list jumps, " << reach.cleared << " Clear Alls, " << reach.wheel_steps
              << " wheel steps\n";
    if (failure.empty())
        return;

    std::cout << "seed " << seed << " failed at action " << actions.size() << ": " << failure
              << "\nshrinking the action list..." << std::endl;
    const Shrunk shrunk = shrink(start, actions, failure_kind(failure), shrink_budget);
    // TOLVE_MONKEY_TRACE=1 shows the calendar after each action of the shrunk list.
    const Outcome confirmed = replay(start, shrunk.actions, env_number("TOLVE_MONKEY_TRACE").value_or(0) != 0);
    ADD_FAILURE() << "TOLVE_MONKEY_SEED=" << seed << " fails after " << actions.size() << " actions: " << failure
                  << "\nShortest action list found (" << shrunk.actions.size() << " actions after "
                  << shrunk.replays << " replays"
                  << (shrunk.finished ? "" : "; time ran out, TOLVE_MONKEY_SHRINK_SECONDS gives more")
                  << "), starting with today " << iso_text(start) << ", its month on the grid and no marks:\n"
                  << listing(shrunk.actions) << "which fails with: "
                  << (confirmed.failure.empty() ? std::string("(passes when replayed)") : confirmed.failure);
}

// ---------------------------------------------------------------------------------------
// Action lists the monkey once shrank a failure to, replayed on a fresh calendar.

struct Recorded {
    const char* name;
    Date start_today;
    std::vector<Action> actions;
};

void PrintTo(const Recorded& r, std::ostream* os)
{
    *os << r.name;
}

class MonkeyRegression : public ::testing::TestWithParam<Recorded> {
protected:
    void SetUp() override { qt_default_messages = qInstallMessageHandler(quiet_messages); }
    void TearDown() override { qInstallMessageHandler(qt_default_messages); }
};

TEST_P(MonkeyRegression, ReplaysSoundly)
{
    const Recorded& r = GetParam();
    const Outcome outcome = replay(r.start_today, r.actions);
    EXPECT_EQ(outcome.failure, "") << "at action " << outcome.at + 1 << ":\n" << listing(r.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, MonkeyRegression,
    ::testing::Values(
        // Seed 2024: 12 January of the year 100 is on the grid from 11 January, but choosing
        // its row moved the grid to start on 18 January, and the focus went elsewhere.
        Recorded{"ARowOfJanuaryOfTheYear100JumpsToAGridShowingIt",
                 ymd(2019, 8, 1),
                 {click_button(CalendarButton::all_dates), today_becomes(ymd(100, 2, 15)), key_in_grid(10),
                  press(24), press(7), press(9), press(34, PressButton::right), press(28, PressButton::middle),
                  press(25), press(19), press(16), click_row(7), press(1, PressButton::right), click_row(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(monkey_seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace tolve::testing
