// SPDX-License-Identifier: GPL-3.0-or-later
// What each window's signal sets off once the program has connected it: a change of the
// marks is written soon after, a change made outside the grid rebuilds it (a stored note
// only sets its cell's tooltip), a day chosen in the list moves the grid there, and the
// close writes at once.
#include "tests/ui/window_fixture.h"

#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"

#include <functional>
#include <ostream>
#include <string>

namespace tolve::testing {
namespace {

constexpr int day_cell = 21;  // Monday 5 August 2019 in the grid from 15 July 2019

class WiringTest;

struct SignalCase {
    const char* name;
    std::function<void(WiringTest&)> emit_signal;
    int session_writes;
    int close_writes;
    int rebuilds;
};

void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.name;
}

class WiringTest : public WindowTest, public ::testing::WithParamInterface<SignalCase> {
public:
    using WindowTest::calendar_window;
    using WindowTest::state;
    using WindowTest::windows;

    NoteDialog& dialog() { return windows->note_dialog(); }
    MarkedDatesWindow& list() { return windows->marked_dates_window(); }
};

TEST_P(WiringTest, EachSignalReachesTheWriteAndTheRebuildItCallsFor)
{
    const SignalCase& c = GetParam();
    add_mark(ymd(2019, 8, 5), 2, "Dentist");
    shown_calendar();
    const int builds_before = calendar_window().build_count();

    c.emit_signal(*this);

    EXPECT_EQ(calendar_window().build_count() - builds_before, c.rebuilds);
    EXPECT_EQ(close_writes, c.close_writes);
    if (c.session_writes > 0)
        EXPECT_TRUE(QTest::qWaitFor([this] { return session_writes > 0; }, 3000));
    else
        QTest::qWait(2 * MarkSaver::delay.count());
    EXPECT_EQ(session_writes, c.session_writes);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, WiringTest,
    ::testing::Values(
        SignalCase{"DayCellChangedAMark", [](WiringTest& t) { emit t.calendar_window().marks_changed(); }, 1, 0,
                   0},
        SignalCase{"NoteStored", [](WiringTest& t) { emit t.dialog().note_stored(0); }, 1, 0, 0},
        SignalCase{"DayMarkedAgain", [](WiringTest& t) { emit t.dialog().day_marked_again(); }, 1, 0, 1},
        SignalCase{"MarkRemoved", [](WiringTest& t) { emit t.dialog().mark_removed(); }, 1, 0, 1},
        SignalCase{"MarksCleared", [](WiringTest& t) { emit t.list().marks_cleared(); }, 1, 0, 1},
        SignalCase{"DayChosen", [](WiringTest& t) { emit t.list().day_chosen(20200314); }, 0, 0, 1},
        SignalCase{"DayOfNoDateChosen", [](WiringTest& t) { emit t.list().day_chosen(20210231); }, 0, 0, 0},
        SignalCase{"CalendarWindowClosing", [](WiringTest& t) { emit t.calendar_window().closing(); }, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using WiringEffects = WindowTest;

TEST_F(WiringEffects, AStoredNoteGoesToTheTooltipOfItsDaysCell)
{
    add_mark(ymd(2019, 8, 5), 2);
    shown_calendar();
    state.marks.mark_notes[0] = "Dentist 10:30";
    emit windows->note_dialog().note_stored(0);
    EXPECT_EQ(calendar_window().day_cell(day_cell)->toolTip(), QStringLiteral("Dentist 10:30"));
}

TEST_F(WiringEffects, AChosenDayBecomesTheFocusedDayOfTheGridAroundIt)
{
    shown_calendar();
    emit windows->marked_dates_window().day_chosen(20200314);
    EXPECT_EQ(state.anchor_date, ymd(2020, 3, 14));
    EXPECT_EQ(state.focus_key, 20200314);
    ASSERT_GE(state.focus_index, 0);
    EXPECT_EQ(state.grid_start + std::chrono::days{state.focus_index}, ymd(2020, 3, 14));
}

TEST_F(WiringEffects, ADialogMadeAnewAfterAnUnloadIsConnectedToo)
{
    shown_calendar();
    NoteDialog* first = &windows->note_dialog();
    windows->unload_dialogs();
    NoteDialog& second = windows->note_dialog();
    ASSERT_NE(&second, first);
    const int builds_before = calendar_window().build_count();
    emit second.mark_removed();
    EXPECT_EQ(calendar_window().build_count() - builds_before, 1);
}

TEST_F(WiringEffects, TheFinishWritesWhatTheCloseLeft)
{
    shown_calendar();
    calendar_window().close();
    ASSERT_EQ(close_writes, 1);
    wiring->finish();
    EXPECT_EQ(close_writes, 1) << "nothing changed since the close";
    emit calendar_window().marks_changed();  // a handler that was still running when the close came
    wiring->finish();
    EXPECT_EQ(close_writes, 2);
}

}  // namespace
}  // namespace tolve::testing
