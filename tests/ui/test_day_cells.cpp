// SPDX-License-Identifier: GPL-3.0-or-later
// What presses on the day cells do to the marks, the note dialog and the grid.
#include "note_test_support.h"

#include "core/texts.h"

#include <QTimer>

#include <ostream>

namespace tolve::testing {
namespace {

enum class Day { today, other };
enum class Table { roomy, full };
enum class Dialog { closed, edit, view };

struct PressCase {
    const char* name;
    Press press;
    Day day;
    DayMark before;
    Table table;
    DayMark after;
    Dialog dialog;
    int rebuilds;
    int messages;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int other_cell = 20;  // Sunday 4 August 2019

class DayCellPress : public NoteWindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DayCellPress, ChangesTheMarkOpensTheDialogAndRebuildsAsTheTableSays)
{
    const PressCase& c = GetParam();
    CalendarWindow& f = shown_calendar();
    const int cell = c.day == Day::today ? today_cell : other_cell;
    const Date day = date_of_cell(cell);
    if (c.before.kind != 0)
        add_mark(day, c.before.kind, c.before.note);
    // A full table holds 100 marks, the day's own among them when it is marked.
    fill_marks_to(c.table == Table::full ? max_marks : 3);
    f.build_cal();
    const MarkTable others_before = state.marks;
    const int builds_before = f.build_count();

    press(c.press, cell);

    EXPECT_EQ(mark_of(day), c.after);
    EXPECT_EQ(f.build_count() - builds_before, c.rebuilds);
    EXPECT_EQ(static_cast<int>(messages.size()), c.messages);
    EXPECT_EQ(invariant_violation(state.marks), "");
    EXPECT_EQ(state.focus_index, cell);
    // The other marks keep their kinds and notes.
    for (int s = 0; s < max_marks; ++s) {
        const DateKey key = others_before.mark_keys[s];
        if (key == no_date_key || key == make_date_key(day))
            continue;
        const Date other = *date_of_key(key);
        EXPECT_EQ(mark_of(other), (DayMark{others_before.mark_kinds[s], others_before.mark_notes[s]}))
            << "slot " << s;
    }

    ASSERT_EQ(dialog_visible(), c.dialog != Dialog::closed);
    if (c.dialog != Dialog::closed) {
        NoteDialog& d = active_dialog();
        EXPECT_EQ(d.day_key(), make_date_key(day));
        EXPECT_EQ(d.mode(), c.dialog == Dialog::edit ? NoteMode::edit : NoteMode::show);
        EXPECT_EQ(d.edit_mode(), c.dialog == Dialog::edit);
        EXPECT_EQ(d.windowTitle().toStdString(), caption_text(day));
    }
}

const DayMark unmarked{};
const DayMark k1{1, ""};
const DayMark k2{2, ""};
const DayMark k3{3, ""};
const DayMark noted{2, "Dentist 10:30"};

INSTANTIATE_TEST_SUITE_P(
    Presses, DayCellPress,
    ::testing::Values(
        PressCase{"LeftOtherUnmarked", Press::left, Day::other, unmarked, Table::roomy, k1, Dialog::closed, 1, 0},
        PressCase{"LeftOtherUnmarkedFull", Press::left, Day::other, unmarked, Table::full, unmarked,
                  Dialog::closed, 0, 1},
        PressCase{"LeftOtherKind1", Press::left, Day::other, k1, Table::roomy, k2, Dialog::closed, 1, 0},
        PressCase{"LeftOtherKind2", Press::left, Day::other, k2, Table::roomy, k3, Dialog::closed, 1, 0},
        PressCase{"LeftOtherKind3", Press::left, Day::other, k3, Table::roomy, unmarked, Dialog::closed, 1, 0},
        PressCase{"LeftOtherKindOutsideRange", Press::left, Day::other, DayMark{7, ""}, Table::roomy, unmarked,
                  Dialog::closed, 1, 0},
        PressCase{"LeftOtherWithNote", Press::left, Day::other, noted, Table::roomy, noted, Dialog::view, 0, 0},
        PressCase{"LeftOtherKind1Full", Press::left, Day::other, k1, Table::full, k2, Dialog::closed, 1, 0},
        PressCase{"LeftOtherKind3Full", Press::left, Day::other, k3, Table::full, unmarked, Dialog::closed, 1, 0},
        PressCase{"LeftTodayUnmarked", Press::left, Day::today, unmarked, Table::roomy, k1, Dialog::edit, 1, 0},
        PressCase{"LeftTodayKind1", Press::left, Day::today, k1, Table::roomy, k2, Dialog::edit, 1, 0},
        PressCase{"LeftTodayKind2", Press::left, Day::today, k2, Table::roomy, k3, Dialog::edit, 1, 0},
        PressCase{"LeftTodayKind3", Press::left, Day::today, k3, Table::roomy, k1, Dialog::edit, 2, 0},
        PressCase{"LeftTodayWithNote", Press::left, Day::today, noted, Table::roomy, noted, Dialog::view, 0, 0},
        PressCase{"LeftTodayUnmarkedFull", Press::left, Day::today, unmarked, Table::full, unmarked,
                  Dialog::closed, 0, 2},
        PressCase{"RightOtherUnmarked", Press::right, Day::other, unmarked, Table::roomy, k1, Dialog::edit, 1, 0},
        PressCase{"RightOtherKind2", Press::right, Day::other, k2, Table::roomy, k2, Dialog::edit, 0, 0},
        PressCase{"RightOtherWithNote", Press::right, Day::other, noted, Table::roomy, noted, Dialog::edit, 0, 0},
        PressCase{"RightTodayWithNote", Press::right, Day::today, noted, Table::roomy, noted, Dialog::edit, 0, 0},
        PressCase{"RightOtherUnmarkedFull", Press::right, Day::other, unmarked, Table::full, unmarked,
                  Dialog::closed, 0, 1},
        PressCase{"RightOtherKind3Full", Press::right, Day::other, k3, Table::full, k3, Dialog::edit, 0, 0},
        PressCase{"MiddleTodayUnmarked", Press::middle, Day::today, unmarked, Table::roomy, k1, Dialog::edit, 1,
                  0},
        PressCase{"MiddleTodayKind1", Press::middle, Day::today, k1, Table::roomy, k1, Dialog::edit, 0, 0},
        PressCase{"MiddleTodayWithNote", Press::middle, Day::today, noted, Table::roomy, noted, Dialog::view, 0,
                  0},
        PressCase{"MiddleTodayUnmarkedFull", Press::middle, Day::today, unmarked, Table::full, unmarked,
                  Dialog::closed, 0, 1},
        PressCase{"MiddleOtherUnmarked", Press::middle, Day::other, unmarked, Table::roomy, unmarked,
                  Dialog::closed, 0, 0},
        PressCase{"MiddleOtherKind1", Press::middle, Day::other, k1, Table::roomy, k1, Dialog::closed, 0, 0},
        PressCase{"KeyboardTodayUnmarked", Press::keyboard, Day::today, unmarked, Table::roomy, k1, Dialog::closed,
                  1, 0},
        PressCase{"KeyboardTodayKind3", Press::keyboard, Day::today, k3, Table::roomy, unmarked, Dialog::closed, 1,
                  0},
        PressCase{"KeyboardOtherKind1", Press::keyboard, Day::other, k1, Table::roomy, k2, Dialog::closed, 1, 0},
        PressCase{"KeyboardOtherWithNote", Press::keyboard, Day::other, noted, Table::roomy, noted, Dialog::view,
                  0, 0},
        PressCase{"LeftOutsideTodayUnmarked", Press::left_released_outside, Day::today, unmarked, Table::roomy, k1,
                  Dialog::edit, 1, 0},
        PressCase{"LeftOutsideTodayKind2", Press::left_released_outside, Day::today, k2, Table::roomy, k2,
                  Dialog::edit, 0, 0},
        PressCase{"LeftOutsideOtherUnmarked", Press::left_released_outside, Day::other, unmarked, Table::roomy,
                  unmarked, Dialog::closed, 0, 0},
        PressCase{"LeftOutsideOtherKind1", Press::left_released_outside, Day::other, k1, Table::roomy, k1,
                  Dialog::closed, 0, 0},
        // The keyboard's and the screen reader's right click.
        PressCase{"MenuKeyOtherUnmarked", Press::menu_key, Day::other, unmarked, Table::roomy, k1, Dialog::edit, 1,
                  0},
        PressCase{"MenuKeyOtherKind2", Press::menu_key, Day::other, k2, Table::roomy, k2, Dialog::edit, 0, 0},
        PressCase{"MenuKeyTodayWithNote", Press::menu_key, Day::today, noted, Table::roomy, noted, Dialog::edit, 0,
                  0},
        PressCase{"MenuKeyOtherUnmarkedFull", Press::menu_key, Day::other, unmarked, Table::full, unmarked,
                  Dialog::closed, 0, 1},
        PressCase{"ShiftF10OtherUnmarked", Press::shift_f10, Day::other, unmarked, Table::roomy, k1, Dialog::edit,
                  1, 0},
        PressCase{"ShiftF10OtherWithNote", Press::shift_f10, Day::other, noted, Table::roomy, noted, Dialog::edit,
                  0, 0},
        PressCase{"EditNoteActionOtherUnmarked", Press::edit_note_action, Day::other, unmarked, Table::roomy, k1,
                  Dialog::edit, 1, 0},
        PressCase{"EditNoteActionTodayWithNote", Press::edit_note_action, Day::today, noted, Table::roomy, noted,
                  Dialog::edit, 0, 0},
        PressCase{"EditNoteActionOtherUnmarkedFull", Press::edit_note_action, Day::other, unmarked, Table::full,
                  unmarked, Dialog::closed, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using DayCellTest = NoteWindowTest;

CellPicture picture_of(MarkKind kind)
{
    switch (kind) {
    case 1: return CellPicture::kind1;
    case 2: return CellPicture::kind2;
    case 3: return CellPicture::kind3;
    default: return CellPicture::none;
    }
}

TEST_F(DayCellTest, LeftClicksCycleAnotherDayThroughTheKindsAndOff)
{
    CalendarWindow& f = shown_calendar();
    const Date day = date_of_cell(other_cell);
    for (const MarkKind expected : {1, 2, 3, 0, 1}) {
        SCOPED_TRACE(expected);
        press(Press::left, other_cell);
        EXPECT_EQ(mark_of(day).kind, expected);
        EXPECT_EQ(f.day_cell(other_cell)->picture(), picture_of(expected));
        EXPECT_EQ(mark_count(state.marks), expected == 0 ? 0 : 1);
    }
    EXPECT_FALSE(dialog_visible());
}

TEST_F(DayCellTest, LeftClicksOnTodayCycleOneTwoThreeOneAndNeverRemoveIt)
{
    shown_calendar();
    const Date day = date_of_cell(today_cell);
    for (const MarkKind expected : {1, 2, 3, 1, 2}) {
        SCOPED_TRACE(expected);
        press(Press::left, today_cell);
        EXPECT_EQ(mark_of(day).kind, expected);
        EXPECT_TRUE(dialog_visible());
        EXPECT_EQ(dialog()->mode(), NoteMode::edit);
        dialog()->hide();
    }
}

TEST_F(DayCellTest, TheHundredthMarkIsSilentAndTheHundredAndFirstIsRefused)
{
    CalendarWindow& f = shown_calendar();
    fill_marks_to(99);
    press(Press::left, 30);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.marks.mark_keys[99], make_date_key(date_of_cell(30)));
    EXPECT_EQ(mark_count(state.marks), max_marks);

    const MarkTable full = state.marks;
    const int builds = f.build_count();
    for (const Press how : {Press::left, Press::right}) {
        SCOPED_TRACE(press_name(how));
        messages.clear();
        press(how, 31);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("You have marked 100 days (max)"));
        EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
        EXPECT_EQ(messages[0].buttons, MessageButtons::ok);
        EXPECT_EQ(state.marks, full);
        EXPECT_EQ(f.build_count(), builds);
        EXPECT_FALSE(dialog_visible());
    }
}

TEST_F(DayCellTest, RemovingAMarkMovesTheLaterMarksDownAndTheGridKeepsThem)
{
    CalendarWindow& f = shown_calendar();
    add_mark(date_of_cell(40), 2);
    add_mark(date_of_cell(41), 3);
    add_mark(date_of_cell(42), 1);
    add_mark(date_of_cell(43), 2, "Dentist 10:30");
    f.build_cal();

    press(Press::left, 41);

    EXPECT_EQ(mark_count(state.marks), 3);
    EXPECT_EQ(slot_of(date_of_cell(40)), 0);
    EXPECT_EQ(slot_of(date_of_cell(42)), 1);
    EXPECT_EQ(slot_of(date_of_cell(43)), 2);
    const CellPicture expected[] = {CellPicture::kind2, CellPicture::none, CellPicture::kind1, CellPicture::kind2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(40 + i);
        EXPECT_EQ(f.day_cell(40 + i)->picture(), expected[i]);
    }
    EXPECT_EQ(f.day_cell(43)->toolTip(), QStringLiteral("Dentist 10:30"));
}

TEST_F(DayCellTest, ARightPressOpensTheDialogOnItsDayWhenTheRebuildMovesTheMarks)
{
    // A click that reaches the window while the new mark's rebuild runs removes the mark in
    // slot 0, so the day just marked in slot 1 moves down to slot 0 before the dialog opens.
    CalendarWindow& f = shown_calendar();
    add_mark(date_of_cell(40), 3);
    f.build_cal();
    const Date day = date_of_cell(41);
    QTimer::singleShot(0, &f, [&] { press(Press::left, 40); });

    press(Press::right, 41);

    EXPECT_EQ(mark_of(date_of_cell(40)), DayMark{});
    EXPECT_EQ(slot_of(day), 0);
    ASSERT_TRUE(dialog_visible());
    EXPECT_EQ(active_dialog().day_key(), make_date_key(day));
    EXPECT_EQ(active_dialog().mode(), NoteMode::edit);
    // Titled for its own day, not for the day the click inside the rebuild pressed.
    EXPECT_EQ(active_dialog().windowTitle().toStdString(), caption_text(day));
}

TEST_F(DayCellTest, TheBuildsOwnFocusMoveIsNotTheUsers)
{
    CalendarWindow& f = shown_calendar();
    const DateKey focus_before = state.focus_key;
    const int index_before = state.focus_index;
    state.skip_focus_event = true;
    f.day_cell(30)->take_focus();
    EXPECT_FALSE(state.skip_focus_event);
    EXPECT_EQ(state.focus_key, focus_before);
    EXPECT_EQ(state.focus_index, index_before);

    f.day_cell(31)->take_focus();
    EXPECT_EQ(state.focus_key, make_date_key(date_of_cell(31)));
    EXPECT_EQ(state.focus_index, 31);
}

struct CaptionCase {
    const char* name;
    Date day;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogCaption : public NoteWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(DialogCaption, IsTheDayAsBlankDayMonthYear)
{
    state.anchor_date = GetParam().day;
    shown_calendar();
    press(Press::right, cell_of(GetParam().day));
    EXPECT_EQ(active_dialog().windowTitle(), QString::fromLatin1(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Days, DialogCaption,
                         ::testing::Values(CaptionCase{"FifthOfJanuary2019", ymd(2019, 1, 5), " 5-Jan-2019"},
                                           CaptionCase{"FirstOfMarch2024", ymd(2024, 3, 1), " 1-Mar-2024"},
                                           CaptionCase{"FifteenthOfMarch2021", ymd(2021, 3, 15), " 15-Mar-2021"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayCellTest, EveryCellIsNamedByItsWholeDateItsMarkAndItsNote)
{
    add_mark(ymd(2019, 8, 4), 2, "Dentist 10:30");
    add_mark(ymd(2019, 8, 1), 3, "Two\r\nlines");
    add_mark(ymd(2019, 8, 5), 1);
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(spoken_name(f.day_cell(today_cell)),
              QStringLiteral("Thursday 1 August 2019, today, mark 3, note Two lines"));
    EXPECT_EQ(spoken_name(f.day_cell(20)), QStringLiteral("Sunday 4 August 2019, mark 2, note Dentist 10:30"));
    EXPECT_EQ(spoken_name(f.day_cell(21)), QStringLiteral("Monday 5 August 2019, mark 1"));
    EXPECT_EQ(spoken_name(f.day_cell(0)), QStringLiteral("Monday 15 July 2019, no mark"));

    // A rebuild keeps the names current: another month, and a mark gone.
    press(Press::left, 21);
    press(Press::left, 21);
    press(Press::left, 21);
    EXPECT_EQ(spoken_name(f.day_cell(21)), QStringLiteral("Monday 5 August 2019, no mark"));
    f.month_up_clicked();
    EXPECT_EQ(spoken_name(f.day_cell(cell_of(ymd(2019, 9, 30)))),
              QStringLiteral("Monday 30 September 2019, no mark"));
}

// The grid is kept inside the date range, but a day beyond it must never be marked even
// if a cell showed one: the mark file has no key for the years 99 or 10000.
struct OutsideCase {
    const char* name;
    Date anchor;  // an anchor whose grid leaves the range
    Date day;
    Press press;
};

void PrintTo(const OutsideCase& c, std::ostream* os)
{
    *os << c.name;
}

class DayOutsideTheRange : public NoteWindowTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(DayOutsideTheRange, IsNeitherMarkedNorGivenADialog)
{
    const OutsideCase& c = GetParam();
    state.anchor_date = c.anchor;
    shown_calendar();
    const int cell = cell_of(c.day);
    ASSERT_GE(cell, 0);
    ASSERT_LT(cell, grid_cells);
    press(c.press, cell);
    EXPECT_EQ(mark_count(state.marks), 0);
    EXPECT_FALSE(dialog_visible());
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, DayOutsideTheRange,
    ::testing::Values(OutsideCase{"LeftClickInTheYear10000", ymd(9999, 12, 15), ymd(10000, 2, 11), Press::left},
                      OutsideCase{"KeyInTheYear10000", ymd(9999, 12, 15), ymd(10000, 1, 1), Press::keyboard},
                      OutsideCase{"RightClickInTheYear10000", ymd(9999, 12, 15), ymd(10000, 1, 3), Press::right},
                      OutsideCase{"LeftClickInTheYear99", ymd(100, 1, 15), ymd(99, 12, 14), Press::left},
                      OutsideCase{"RightClickInTheYear99", ymd(100, 1, 15), ymd(99, 12, 31), Press::right}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve::testing
