// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's own event loop: wheel turns over the grid window become month steps, one
// per notch, in order, never nested inside a rebuild; everything else passes; closing the
// window ends the loop for good.
#include "tests/ui/window_fixture.h"

#include "app/start_up.h"
#include "app/wheel_loop.h"
#include "ui/marked_dates_window.h"

#include <QAbstractEventDispatcher>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolve::testing {
namespace {

using namespace std::chrono;

QWheelEvent* wheel_event(QWidget* target, QPoint angle, std::optional<QPointF> where = std::nullopt)
{
    const QPointF at = where.value_or(QRectF(target->rect()).center());
    return new QWheelEvent(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
}

class WheelLoopTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        shown_calendar();
        builds_before = calendar_window().build_count();
    }

    void post_wheel(QWidget* target, QPoint angle, std::optional<QPointF> where = std::nullopt)
    {
        QCoreApplication::postEvent(target, wheel_event(target, angle, where));
    }

    // Runs `action` from inside the loop, after every event posted so far.
    void post_action(std::function<void()> action)
    {
        QMetaObject::invokeMethod(&helper, std::move(action), Qt::QueuedConnection);
    }

    // Runs the loop over whatever has been posted, and ends it once the loop has handled
    // everything and is about to wait again: every step a turn made has run by then.
    void run_loop_until_idle()
    {
        bool delivered = false;
        post_action([&] { delivered = true; });
        auto* dispatcher = QAbstractEventDispatcher::instance();
        const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (delivered && !state.quitting) {
                state.quitting = true;
                post_action([] {});  // wakes the wait that is about to begin
            }
        });
        run_loop();
        QObject::disconnect(connection);
    }

    // Runs the loop with a guard that ends it should nothing else do so.
    void run_loop()
    {
        with_guard([this] { wheel_loop(state, *windows); });
    }

    // Runs what enters the loop, with the same guard.
    template <typename Run>
    void with_guard(Run run)
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the loop did not end";
            state.quitting = true;
        });
        guard.start(seconds(10));
        run();
    }

    int steps() const { return windows->calendar_window().build_count() - builds_before; }

    QObject helper;
    int builds_before = 0;
};

// ---------------------------------------------------------------------------------------
// Which turns step, and how far.

enum class Target { cell, month_letter, frame, weekday_label, arrow_button, month_display, window, other_window };

struct Turn {
    Target target;
    QPoint angle;
};

struct WheelCase {
    const char* name;
    std::vector<Turn> turns;
    int expected_steps;
    Date expected_anchor;  // from 1 August 2019
};

void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class WheelTurnTest : public WheelLoopTest, public ::testing::WithParamInterface<WheelCase> {
protected:
    QWidget* widget(Target target)
    {
        CalendarWindow& f = calendar_window();
        switch (target) {
        case Target::cell: return f.day_cell(40);
        case Target::month_letter: return f.month_letter_strip(1);
        case Target::frame: return f.weekday_frame();
        case Target::weekday_label: return f.weekday_label(3);
        case Target::arrow_button: return f.month_down_button();
        case Target::month_display: return f.month_display();
        case Target::window: return &f;
        case Target::other_window: return &windows->marked_dates_window();
        }
        return nullptr;
    }

    // Where over the widget the turn happens: a letter's own box, or the widget's middle.
    std::optional<QPointF> where(Target target)
    {
        if (target != Target::month_letter)
            return std::nullopt;
        const QRect letter = calendar_window().month_letter_geometry(letters_anchor, 1);
        return QRectF(letter.translated(-calendar_window().month_letter_strip(1)->pos())).center();
    }
};

constexpr QPoint toward_user{0, -120};
constexpr QPoint away_from_user{0, 120};

TEST_P(WheelTurnTest, TurnsMakeTheirSteps)
{
    const WheelCase& c = GetParam();
    for (const Turn& turn : c.turns)
        post_wheel(widget(turn.target), turn.angle, where(turn.target));

    run_loop_until_idle();

    EXPECT_EQ(steps(), c.expected_steps);
    EXPECT_EQ(iso_text(state.anchor_date), iso_text(c.expected_anchor));
    EXPECT_EQ(state.band_flag, c.expected_steps % 2 == 1) << "every month step toggles the band";
}

std::vector<Turn> repeated(int count, Turn turn)
{
    return std::vector<Turn>(static_cast<std::size_t>(count), turn);
}

std::vector<Turn> joined(std::vector<Turn> a, const std::vector<Turn>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WheelTurnTest,
    ::testing::Values(
        WheelCase{"TowardTheUserOnACellStepsForward", {{Target::cell, toward_user}}, 1, ymd(2019, 9, 1)},
        WheelCase{"AwayFromTheUserOnACellStepsBack", {{Target::cell, away_from_user}}, 1, ymd(2019, 7, 1)},
        WheelCase{"OnAMonthLetter", {{Target::month_letter, toward_user}}, 1, ymd(2019, 9, 1)},
        WheelCase{"OnTheWeekdayFrame", {{Target::frame, away_from_user}}, 1, ymd(2019, 7, 1)},
        WheelCase{"OnAWeekdayLabelInsideTheFrame", {{Target::weekday_label, toward_user}}, 1, ymd(2019, 9, 1)},
        WheelCase{"OnTheMonthDownButtonStillByDirection",
                  {{Target::arrow_button, toward_user}},
                  1,
                  ymd(2019, 9, 1)},
        WheelCase{"OnTheMonthDisplay", {{Target::month_display, away_from_user}}, 1, ymd(2019, 7, 1)},
        WheelCase{"OnTheWindowBackground", {{Target::window, toward_user}}, 1, ymd(2019, 9, 1)},
        WheelCase{"ZeroVerticalDeltaStepsNothing", {{Target::cell, {0, 0}}}, 0, ymd(2019, 8, 1)},
        WheelCase{"HorizontalScrollingStepsNothing",
                  {{Target::cell, {120, 0}}, {Target::frame, {-120, 0}}, {Target::cell, {240, 0}}},
                  0,
                  ymd(2019, 8, 1)},
        WheelCase{"OverAnotherWindowStepsNothing", {{Target::other_window, away_from_user}}, 0, ymd(2019, 8, 1)},
        WheelCase{"SmallDeltasAddUpToANotch", repeated(8, {Target::cell, {0, -15}}), 1, ymd(2019, 9, 1)},
        WheelCase{"SmallDeltasShortOfANotchStepNothing", repeated(7, {Target::cell, {0, -15}}), 0,
                  ymd(2019, 8, 1)},
        WheelCase{"SmallDeltasBothWays",
                  joined(repeated(4, {Target::cell, {0, -30}}), repeated(3, {Target::month_letter, {0, 40}})), 2,
                  ymd(2019, 8, 1)},
        WheelCase{"OneEventOfThreeNotchesStepsThree", {{Target::cell, {0, -360}}}, 3, ymd(2019, 11, 1)},
        WheelCase{"BurstOfTwentyNotchesMovesTwentyMonths", repeated(20, {Target::cell, toward_user}), 20,
                  ymd(2021, 4, 1)},
        WheelCase{
            "BurstOverEveryControl",
            joined(joined(repeated(5, {Target::cell, toward_user}), repeated(5, {Target::frame, toward_user})),
                   joined(repeated(5, {Target::month_letter, away_from_user}),
                          repeated(4, {Target::weekday_label, toward_user}))),
            19, ymd(2020, 5, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelLoopTest, AQuickTurnForwardAndBackMakesTwoSteps)
{
    // 31 March 2025 + 1 month is 30 April, and back is 30 March, whose grid starts a week
    // earlier than that of 31 March.
    state.anchor_date = ymd(2025, 3, 31);
    calendar_window().build_cal();
    builds_before = calendar_window().build_count();
    post_wheel(calendar_window().day_cell(30), toward_user);
    post_wheel(calendar_window().day_cell(30), away_from_user);

    run_loop_until_idle();

    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(iso_text(state.anchor_date), iso_text(ymd(2025, 3, 30)));
    EXPECT_EQ(iso_text(state.grid_start), iso_text(ymd(2025, 2, 10)));
}

TEST_F(WheelLoopTest, RefusedStepsAtTheEndOfTheRangeLeaveTheLoopRunning)
{
    state.anchor_date = ymd(9999, 9, 15);
    calendar_window().build_cal();
    builds_before = calendar_window().build_count();
    for (int i = 0; i < 3; ++i)
        post_wheel(calendar_window().day_cell(30), toward_user);
    post_wheel(calendar_window().day_cell(30), away_from_user);

    run_loop_until_idle();

    EXPECT_EQ(steps(), 2);  // October 9999, two refusals, back to September
    EXPECT_EQ(iso_text(state.anchor_date), iso_text(ymd(9999, 9, 15)));
}

// ---------------------------------------------------------------------------------------
// No step inside another rebuild.

TEST_F(WheelLoopTest, ATurnDuringARebuildRunsAfterItNotInsideIt)
{
    bool in_click = false;
    std::optional<int> builds_when_turned;
    std::optional<int> builds_after_turn;
    bool turned_inside_click = false;

    post_action([&] {
        // Delivered while the click's rebuild processes pending events.
        post_action([&] {
            turned_inside_click = in_click;
            builds_when_turned = calendar_window().build_count();
            QWheelEvent* turn = wheel_event(calendar_window().day_cell(50), toward_user);
            QCoreApplication::sendEvent(calendar_window().day_cell(50), turn);
            delete turn;
            builds_after_turn = calendar_window().build_count();
        });
        in_click = true;
        QTest::mouseClick(calendar_window().month_up_button(), Qt::LeftButton);
        in_click = false;
    });

    run_loop_until_idle();

    ASSERT_TRUE(builds_when_turned.has_value()) << "the turn was never made";
    EXPECT_TRUE(turned_inside_click) << "the turn should arrive inside the click's rebuild";
    EXPECT_EQ(*builds_when_turned, builds_before + 1);
    EXPECT_EQ(builds_after_turn, builds_when_turned) << "the wheel step ran nested inside the rebuild";
    EXPECT_EQ(steps(), 2) << "the turn was lost";
    EXPECT_EQ(state.anchor_date, ymd(2019, 10, 1));
}

// ---------------------------------------------------------------------------------------
// Entering and leaving the loop.

TEST_F(WheelLoopTest, ClosingTheWindowEndsTheLoopAndLaterCallsReturnAtOnce)
{
    post_action([&] { calendar_window().close(); });
    run_loop();
    EXPECT_TRUE(state.quitting);
    EXPECT_TRUE(state.wheel_running);
    EXPECT_FALSE(calendar_window().isVisible());

    run_loop();  // returns at once
    EXPECT_TRUE(state.wheel_running);

    // Even were the quitting flag cleared, the loop that has run is not entered again.
    state.quitting = false;
    run_loop();
    EXPECT_TRUE(state.wheel_running);
}

TEST_F(WheelLoopTest, ACallWhileTheLoopRunsReturnsAtOnceAndCollectsNothingTwice)
{
    bool inner_returned = false;
    post_action([&] {
        wheel_loop(state, *windows);
        inner_returned = true;
    });
    post_wheel(calendar_window().day_cell(10), away_from_user);

    run_loop_until_idle();

    EXPECT_TRUE(inner_returned);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(state.anchor_date, ymd(2019, 7, 1));
}

TEST_F(WheelLoopTest, StartUpRetriesALoopThatFailedAndTheRetryRunsTheLoop)
{
    // The rebuild of the first wheel step fails once. Only the loop waits for events, so each
    // wait below is a loop's: the first one's, then, after the failure, the retry's.
    bool fail_next = false;
    bool failed = false;
    int waits_after_failure = 0;
    int builds_in_retry = 0;
    set_today_source([&] {
        if (fail_next) {
            fail_next = false;
            failed = true;
            throw std::runtime_error("the rebuild failed");
        }
        return today;
    });
    bool turned = false;
    const auto connection = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (!turned) {
                turned = true;
                fail_next = true;
                post_wheel(calendar_window().day_cell(40), toward_user);
            } else if (failed && ++waits_after_failure == 1) {
                builds_in_retry = calendar_window().build_count();
                post_wheel(calendar_window().day_cell(40), toward_user);
            } else if (failed && waits_after_failure == 2) {
                builds_in_retry = calendar_window().build_count() - builds_in_retry;
                post_action([this] { calendar_window().close(); });
            }
        });
    with_guard([this] { start_up(state, *windows, {}); });
    QObject::disconnect(connection);

    EXPECT_TRUE(failed) << "the wheel step never failed";
    EXPECT_GE(waits_after_failure, 2) << "the retry's loop returned at once";
    EXPECT_EQ(builds_in_retry, 1) << "a turn in the retry's loop made no step";
    EXPECT_TRUE(state.quitting);
}

TEST_F(WheelLoopTest, EventsOtherThanTheWheelStillRunInOrderWithTheTurns)
{
    bool clicked = false;
    post_action([&] {
        QTest::mouseClick(calendar_window().year_up_button(), Qt::LeftButton);
        clicked = true;
    });
    post_wheel(calendar_window().day_cell(0), toward_user);

    run_loop_until_idle();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(state.anchor_date, ymd(2020, 9, 1));
}

}  // namespace
}  // namespace tolve::testing
