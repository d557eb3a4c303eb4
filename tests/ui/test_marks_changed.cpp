// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the marks reaches the mark file's saver, which writes the table soon after;
// what changes no mark (a month step, a dialog closed with Escape, Clear All answered No)
// writes nothing.
#include "note_test_support.h"

#include "ui/marked_dates_window.h"

#include <functional>
#include <ostream>

namespace tolve::testing {
namespace {

// Each case performs one user action on a built calendar and checks whether the saver writes the
// mark table afterwards. The cases are lambdas that drive the fixture through its public helpers,
// with the cell below as their common target. A case that changes marks waits for a write and
// compares the written table with the state. A case that changes nothing waits past the saver's
// delay and expects a write count of zero.
constexpr int day_cell = 21;  // Monday 5 August 2019

// Declared ahead because ChangeCase names the fixture in its function type, while the fixture
// needs the complete ChangeCase as its parameter type.
class MarksChanged;

struct ChangeCase {
    const char* name;
    std::function<void(MarksChanged&)> act;
    bool changes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarksChanged : public NoteWindowTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    void SetUp() override { NoteWindowTest::SetUp(); }

    void mark_day(MarkKind kind, const std::string& note = {}) { add_mark(date_of_cell(day_cell), kind, note); }

    // The press must be one that opens the dialog: the cases use a right press on a marked day or
    // a left press on a day with a note.
    NoteDialog& open_dialog(Press how)
    {
        press(how, day_cell);
        return active_dialog();
    }

    void clear_all(MessageAnswer reply)
    {
        // Gives the table something to clear. The case answered No expects no write at all, so
        // placing this mark must not count as a change either.
        mark_day(1);
        QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
        // Set before the click on Clear All, because that click is what raises the question.
        answer = reply;
        QTest::mouseClick(windows->existing_marked_dates_window()->clear_all_button(), Qt::LeftButton);
    }

    using NoteWindowTest::calendar_window;
    using NoteWindowTest::press;
};

TEST_P(MarksChanged, WritesTheTableAfterEveryChangeOnly)
{
    const ChangeCase& c = GetParam();
    calendar_window().build_cal();
    c.act(*this);
    if (c.changes) {
        // Returns as soon as the first write is seen; the three seconds are only the limit for a
        // failing run.
        EXPECT_TRUE(QTest::qWaitFor([this] { return session_writes > 0; }, 3000));
        EXPECT_EQ(table_written.mark_keys, state.marks.mark_keys);
        EXPECT_EQ(table_written.mark_kinds, state.marks.mark_kinds);
        EXPECT_EQ(table_written.mark_notes, state.marks.mark_notes);
    } else {
        // Twice the saver's delay gives a wrongly started write time to fall due, so that a count
        // of zero means something.
        QTest::qWait(2 * MarkSaver::delay.count());
        EXPECT_EQ(session_writes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MarksChanged,
    ::testing::Values(
        ChangeCase{"LeftClickMarks", [](MarksChanged& t) { t.press(Press::left, day_cell); }, true},
        ChangeCase{"LeftClickCycles",
                   [](MarksChanged& t) {
                       t.mark_day(1);
                       t.press(Press::left, day_cell);
                   },
                   true},
        ChangeCase{"LeftClickUnmarks",
                   [](MarksChanged& t) {
                       t.mark_day(3);
                       t.press(Press::left, day_cell);
                   },
                   true},
        ChangeCase{"KeyboardMarks", [](MarksChanged& t) { t.press(Press::keyboard, day_cell); }, true},
        ChangeCase{"RightClickMarks", [](MarksChanged& t) { t.press(Press::right, day_cell); }, true},
        ChangeCase{"NoteStored",
                   [](MarksChanged& t) {
                       t.mark_day(2);
                       NoteDialog& d = t.open_dialog(Press::right);
                       QTest::keyClicks(d.note_box(), "Gym");
                       QTest::mouseClick(d.save_button(), Qt::LeftButton);
                   },
                   true},
        ChangeCase{"NoteRemoved",
                   [](MarksChanged& t) {
                       t.mark_day(2, "Gym");
                       QTest::mouseClick(t.open_dialog(Press::left).remove_button(), Qt::LeftButton);
                   },
                   true},
        ChangeCase{"ClearAll", [](MarksChanged& t) { t.clear_all(MessageAnswer::yes); }, true},
        ChangeCase{"ClearAllAnsweredNo", [](MarksChanged& t) { t.clear_all(MessageAnswer::no); }, false},
        ChangeCase{"MonthStep", [](MarksChanged& t) { t.calendar_window().month_up_clicked(); }, false},
        ChangeCase{"NoteDialogEscaped",
                   [](MarksChanged& t) {
                       t.mark_day(1, "Gym");
                       NoteDialog& d = t.open_dialog(Press::right);
                       QTest::keyClicks(d.note_box(), "more");
                       QTest::keyClick(d.note_box(), Qt::Key_Escape);
                   },
                   false},
        ChangeCase{"NoteShownAndClosedWithOk",
                   [](MarksChanged& t) {
                       t.mark_day(1, "Gym");
                       QTest::mouseClick(t.open_dialog(Press::left).save_button(), Qt::LeftButton);
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve::testing
