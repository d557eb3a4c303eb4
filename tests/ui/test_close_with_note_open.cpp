// SPDX-License-Identifier: GPL-3.0-or-later
// The close arriving while the note dialog stands open on today, opened by a right click or
// the keyboard's: the mark the opening made or found is written, the text typed and not
// stored is dropped, and the dialog goes. The keys go to whichever control has the focus,
// as a user's do, so the focus the start gives today's cell is part of what is tested.
#include "note_test_support.h"

#include "app/platform/session_end.h"

#include <QApplication>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace tolve::testing {
namespace {

struct Opening {
    const char* name;
    Press press;
};

struct Ending {
    const char* name;
    std::function<void(WindowSet&)> end;
};

struct TodayBefore {
    const char* name;
    DayMark mark;  // kind 0: unmarked
};

void PrintTo(const Opening& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const Ending& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const TodayBefore& c, std::ostream* os)
{
    *os << c.name;
}

using CloseCase = std::tuple<Opening, Ending, TodayBefore>;

class CloseWithNoteOpen : public NoteWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithNoteOpen, WritesTodaysMarkAndDropsTheUnstoredText)
{
    const auto& [opening, ending, before] = GetParam();
    if (before.mark.kind != 0)
        add_mark(today, before.mark.kind, before.mark.note);
    shown_calendar();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, calendar_window().day_cell(today_cell)) << "the start leaves the focus elsewhere";

    switch (opening.press) {
    case Press::menu_key: QTest::keyClick(focused, Qt::Key_Menu); break;
    case Press::shift_f10: QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier); break;
    default: press(opening.press, today_cell); break;
    }
    NoteDialog& opened = active_dialog();
    ASSERT_TRUE(opened.edit_mode());
    QTest::keyClicks(opened.note_box(), "Gym");

    ending.end(*windows);

    const DayMark kept{before.mark.kind != 0 ? before.mark.kind : MarkKind{1}, before.mark.note};
    EXPECT_TRUE(state.quitting);
    EXPECT_EQ(close_writes, 1);
    ASSERT_EQ(mark_count(table_written), 1);
    EXPECT_EQ(table_written.mark_keys[0], make_date_key(today));
    EXPECT_EQ((DayMark{table_written.mark_kinds[0], table_written.mark_notes[0]}), kept);
    EXPECT_EQ(windows->existing_note_dialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseWithNoteOpen,
    ::testing::Combine(
        ::testing::Values(Opening{"RightClick", Press::right}, Opening{"MenuKey", Press::menu_key},
                          Opening{"ShiftF10", Press::shift_f10}),
        ::testing::Values(Ending{"MainWindowClosed", [](WindowSet& w) { w.calendar_window().close(); }},
                          Ending{"SessionEnded", [](WindowSet& w) { end_session(w); }}),
        ::testing::Values(TodayBefore{"Unmarked", {}}, TodayBefore{"NotedKindTwo", {2, "Dentist"}})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name +
               std::get<2>(info.param).name;
    });

}  // namespace
}  // namespace tolve::testing
