// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through time in the grid window: the five step buttons, the colours and the focus
// a step leaves, the refused steps at the ends of the date range, the keys, and today
// moving over while the calendar stays open.
#include "window_fixture.h"

#include "ui/colours.h"
#include "ui/note_dialog.h"

#include <QLabel>
#include <QPushButton>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tolve::testing {
namespace {

using namespace std::chrono;

using Button = QPushButton* (CalendarWindow::*)() const;

// Months counted from year 0, so that the parity of a difference tells the band colour.
int month_number(Date date)
{
    // Plain month arithmetic carries over the year end: December 2019 is 2019 * 12 + 11 = 24239
    // and January 2020 is 24240, so neighbouring months differ in parity there too.
    const DateFields f = fields_of(date);
    return f.year * 12 + f.month - 1;
}

Date cell_date(const CalendarState& state, int index)
{
    // Cells run one day apart from grid_start. With the grid starting on 15 July 2019, index 17 is
    // 1 August and index 90, the last cell, is 13 October.
    return state.grid_start + days{index};
}

// Shared helpers for the step, focus, edge, key and today tests. They read and write the fixture's
// `state` and `today` directly, so a test that needs another anchor or today sets it before
// calling active_calendar().
class NavigationTest : public WindowTest {
protected:
    // Shows the calendar and waits until its window is active. Without an active window
    // QApplication::focusWidget() is null, and both press() and expect_focus_on() rely on it. The
    // check is an EXPECT because a gtest ASSERT can't be used in a function that returns a value.
    CalendarWindow& active_calendar()
    {
        CalendarWindow& f = shown_calendar();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // Keys go to whatever has the focus, as the user's would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The window itself stands in when no widget has the focus, so the key event still has a
        // receiver.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &calendar_window(), key, modifiers);
    }

    // The user's own focus move onto a day, without marking it as a click would. The focus
    // leaves for a button first: arriving on the cell that already has it is no move.
    void focus_day(Date date)
    {
        // The day's distance from grid_start is its cell index: 20 August in the grid from 15 July
        // is cell 36. A day outside the grid gives an index below 0 or past the end, which the
        // next check stops before it reaches day_cell().
        const auto index = static_cast<int>((date - state.grid_start).count());
        ASSERT_TRUE(index >= 0 && index < grid_cells) << iso_text(date);
        calendar_window().all_dates_button()->setFocus(Qt::TabFocusReason);
        calendar_window().day_cell(index)->take_focus();
        // focus_key records the day the user chose, so this proves the move counted as the user's
        // own. A failed ASSERT here leaves this helper but not the calling test.
        ASSERT_EQ(state.focus_key, make_date_key(date));
    }

    // The cell that has the input focus is the one the state names, and it shows this day.
    void expect_focus_on(Date date)
    {
        // Both bounds are checked before the index is used, since a focus_index outside the grid
        // would make the day_cell() lookup below meaningless.
        ASSERT_GE(state.focus_index, 0);
        ASSERT_LT(state.focus_index, grid_cells);
        // Dates are compared as ISO text so that a failure prints readable days.
        EXPECT_EQ(iso_text(cell_date(state, state.focus_index)), iso_text(date));
        EXPECT_EQ(QApplication::focusWidget(), calendar_window().day_cell(state.focus_index));
    }

    // Every cell but today's shows its month's band: months an even number away from
    // `green_month` green, the others white.
    void expect_bands(Date green_month)
    {
        for (int k = 0; k < grid_cells; ++k) {
            const Date date = cell_date(state, k);
            SCOPED_TRACE(iso_text(date));
            // The difference is compared with 0 rather than 1 because it may be negative: July
            // minus August is -1, and -1 % 2 is -1 in C++. Both odd remainders must give white.
            QColor expected = (month_number(date) - month_number(green_month)) % 2 == 0 ? colours::band_green
                                                                                        : colours::white;
            // Today's colour overrides its band, whatever month it lies in, so it is applied after
            // the parity has been settled.
            if (date == today)
                expected = colours::today_cyan;
            EXPECT_EQ(calendar_window().day_cell(k)->back_colour(), expected);
        }
    }

    // Everything a refused step must leave as it was.
    struct Snapshot {
        // The values are filled by position in snapshot(), so a field added or moved here must be
        // added or moved there in the same order.
        Date anchor;
        Date grid_start;
        bool band_flag;
        int focus_index;
        DateKey focus_key;
        // The build count catches a rebuild that happens to produce the very same grid, which the
        // dates, captions and colours alone would not reveal.
        int builds;
        QString year_text;
        QString month_text;
        std::vector<QString> captions;
        std::vector<QColor> backs;

        // The defaulted comparison covers each field, so a new field takes part in the
        // refused-step check without further code.
        bool operator==(const Snapshot&) const = default;
    };

    // Copies the values out of the state and the widgets, so a later step can't alter a snapshot
    // already taken. Call it after any focus_day(), which changes focus_index and focus_key
    // itself.
    Snapshot snapshot()
    {
        CalendarWindow& f = calendar_window();
        Snapshot s{state.anchor_date,
                   state.grid_start,
                   state.band_flag,
                   state.focus_index,
                   state.focus_key,
                   f.build_count(),
                   f.year_display()->text(),
                   f.month_display()->text(),
                   {},
                   {}};
        // The two vectors start empty in the initialiser above and are filled in cell order, so
        // equal vectors mean equal cells at equal places.
        for (int k = 0; k < grid_cells; ++k) {
            s.captions.push_back(f.day_cell(k)->caption());
            s.backs.push_back(f.day_cell(k)->back_colour());
        }
        return s;
    }
};

// ---------------------------------------------------------------------------------------
// The five buttons.

struct ButtonCase {
    const char* name;
    // A pointer to the window's accessor, not to a button: the table is built before any window
    // exists, and the test applies it to the shown calendar.
    Button button;
    Date expected_anchor;
    // A month step flips the flag, a year step moves twelve months and so keeps the parity, and
    // the current month button clears it.
    bool expected_band_flag;  // starting from true
    const char* year_text;
    const char* month_text;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationButtonTest : public NavigationTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(NavigationButtonTest, ClickMakesItsStep)
{
    const ButtonCase& c = GetParam();
    // The last day of a month shows whether a step keeps the day where it can.
    state.anchor_date = ymd(2020, 1, 31);
    state.band_flag = true;
    CalendarWindow& f = active_calendar();
    // Taken after showing, so that the first build isn't counted and the click must account for
    // exactly one more.
    const int builds = f.build_count();
    // Plants a focus position that the step must not carry over. If 5 survived, the focus would
    // land on cell 5 instead of today or cell 0, and the last check would fail.
    state.focus_index = 5;

    QTest::mouseClick((f.*c.button)(), Qt::LeftButton);

    EXPECT_EQ(iso_text(state.anchor_date), iso_text(c.expected_anchor));
    EXPECT_EQ(state.band_flag, c.expected_band_flag);
    EXPECT_EQ(f.build_count(), builds + 1);
    EXPECT_EQ(f.year_display()->text(), QString::fromLatin1(c.year_text));
    EXPECT_EQ(f.month_display()->text(), QString::fromLatin1(c.month_text));
    // The grid is built around the new anchor.
    const auto anchor_cell = static_cast<int>((state.anchor_date - state.grid_start).count());
    // The anchor must lie well inside the grid, not merely somewhere in it. Being an ASSERT, the
    // check also keeps a bad index from reaching day_cell() below.
    ASSERT_GE(anchor_cell, 14);
    ASSERT_LE(anchor_cell, 48);
    EXPECT_EQ(f.day_cell(anchor_cell)->caption(), QStringLiteral(" %1").arg(fields_of(state.anchor_date).day));
    // The step let the build choose the focus: today where it is shown, else cell 0.
    expect_focus_on(state.today_index >= 0 ? today : state.grid_start);
}

// All cases start from 31 January 2020. February 2020 has 29 days, so the month up shortens the
// day to 29, while December and both Januaries keep the 31. The current month button ignores the
// old day and takes today's date, 1 August 2019.
INSTANTIATE_TEST_SUITE_P(
    EachButton, NavigationButtonTest,
    ::testing::Values(ButtonCase{"MonthUpGoesToTheLastDayOfFebruary", &CalendarWindow::month_up_button,
                                 ymd(2020, 2, 29), false, " 2020", "February"},
                      ButtonCase{"MonthDownGoesToDecember", &CalendarWindow::month_down_button, ymd(2019, 12, 31),
                                 false, " 2019", "December"},
                      ButtonCase{"YearUpKeepsTheBand", &CalendarWindow::year_up_button, ymd(2021, 1, 31), true,
                                 " 2021", "January"},
                      ButtonCase{"YearDownKeepsTheBand", &CalendarWindow::year_down_button, ymd(2019, 1, 31), true,
                                 " 2019", "January"},
                      ButtonCase{"CurrentMonthGoesToTodayWithTheBandCleared",
                                 &CalendarWindow::current_month_button, ymd(2019, 8, 1), false, " 2019",
                                 "August"}),
    [](const auto& info) { return std::string(info.param.name); });

// Start-up has August 2019 as the anchor month. After one step September is the anchor, yet the
// colours must stay with their months instead of following the anchor.
TEST_F(NavigationTest, MonthUpFromStartUpTurnsTheNewAnchorMonthWhiteAndKeepsAugustGreen)
{
    CalendarWindow& f = active_calendar();
    QTest::mouseClick(f.month_up_button(), Qt::LeftButton);
    ASSERT_EQ(state.anchor_date, ymd(2019, 9, 1));
    // The grid from 12 August still shows both months. These flags prove it, since a loop that met
    // neither month would pass without checking a colour.
    bool saw_august = false;
    bool saw_september = false;
    for (int k = 0; k < grid_cells; ++k) {
        const DateFields d = fields_of(cell_date(state, k));
        SCOPED_TRACE(iso_text(cell_date(state, k)));
        // 1 August is today and would be cyan, so it is left out of the green check should it be
        // in the grid.
        if (d.month == 8 && d.day != 1) {
            saw_august = true;
            EXPECT_EQ(f.day_cell(k)->back_colour(), colours::band_green);
        }
        if (d.month == 9) {
            saw_september = true;
            EXPECT_EQ(f.day_cell(k)->back_colour(), colours::white);
        }
    }
    EXPECT_TRUE(saw_august);
    EXPECT_TRUE(saw_september);
}

TEST_F(NavigationTest, EveryMonthKeepsItsBandThroughAnyMixtureOfStepsAndCurrentMonthRestoresIt)
{
    CalendarWindow& f = active_calendar();
    // The reference month stays August 2019 for the whole test. Each later call uses the same one,
    // so a band that shifts by a single month at any step is noticed there.
    expect_bands(today);

    struct Step {
        const char* name;
        Button button;
    };
    const Step forward{"month up", &CalendarWindow::month_up_button};
    const Step back{"month down", &CalendarWindow::month_down_button};
    const Step year_up{"year up", &CalendarWindow::year_up_button};
    const Step year_down{"year down", &CalendarWindow::year_down_button};
    // Crosses year ends both ways and leaves an odd number of month steps behind.
    const Step steps[] = {forward, forward, back,      year_up,   forward, forward, forward,
                          forward, forward, year_down, year_down, back,    back,    back,
                          back,    back,    back,      back,      back,    forward, year_up};
    int taken = 0;
    for (const Step& step : steps) {
        // Names the step in a failure message; the number tells repeated steps of the same kind
        // apart.
        SCOPED_TRACE(std::string("after step ") + std::to_string(++taken) + ", " + step.name);
        QTest::mouseClick((f.*step.button)(), Qt::LeftButton);
        expect_bands(today);
    }
    // Precondition for the part below: the current month button has to clear a flag that is really
    // set, otherwise the EXPECT_FALSE would prove nothing.
    ASSERT_TRUE(state.band_flag) << "the mixture should leave the band flag set";

    QTest::mouseClick(f.current_month_button(), Qt::LeftButton);
    EXPECT_EQ(state.anchor_date, today);
    EXPECT_FALSE(state.band_flag);
    // 15 July plus 17 days is 1 August. The index is asserted first because the next line looks at
    // cell 17 directly.
    ASSERT_EQ(state.today_index, 17);
    EXPECT_EQ(f.day_cell(17)->back_colour(), colours::today_cyan);
    expect_bands(today);  // August green
    expect_focus_on(today);
}

// ---------------------------------------------------------------------------------------
// The focus after a step.

struct FocusStepCase {
    const char* name;
    Button button;
    // When empty, the test makes no focus move of its own and the focus stays where the first
    // build put it.
    std::optional<Date> user_focus;  // a day the user focused before the step
    // Slot order need not be date order. One case adds 10 September before 25 August and expects
    // August, so the choice must follow the grid and not the slots.
    std::vector<Date> marks;         // in slot order
    Date expected_focus;
};

void PrintTo(const FocusStepCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationFocusTest : public NavigationTest, public ::testing::WithParamInterface<FocusStepCase> {};

// Checks the order of choice after a step: the user's day if still shown, then the first marked
// day other than today, then today, then cell 0. Marks are added before the calendar is shown.
TEST_P(NavigationFocusTest, StepPutsTheFocusOnTheChosenDay)
{
    const FocusStepCase& c = GetParam();
    for (const Date mark : c.marks)
        add_mark(mark, 1);
    CalendarWindow& f = active_calendar();
    if (c.user_focus)
        focus_day(*c.user_focus);
    // Read after the optional focus_day() and before the click. The step may move the input focus,
    // but focus_key has to keep the user's day so that a later step can return to it.
    const DateKey focus_key = state.focus_key;

    QTest::mouseClick((f.*c.button)(), Qt::LeftButton);

    expect_focus_on(c.expected_focus);
    EXPECT_EQ(state.focus_key, focus_key) << "the build's own focus move is not the user's";
}

// From 1 August 2019 (grid 15 July .. 13 October): a month up shows 12 August .. 10 November,
// a month down 17 June .. 15 September, a year up 13 July 2020 .. 11 October 2020.
INSTANTIATE_TEST_SUITE_P(
    Precedence, NavigationFocusTest,
    ::testing::Values(
        FocusStepCase{"UsersDayStillInTheGridWinsOverMarks",
                      &CalendarWindow::month_up_button,
                      ymd(2019, 9, 20),
                      {ymd(2019, 8, 25)},
                      ymd(2019, 9, 20)},
        FocusStepCase{"FirstMarkedDayInGridOrderWhenTheUsersDayLeftTheGrid",
                      &CalendarWindow::month_up_button,
                      ymd(2019, 7, 16),
                      {ymd(2019, 9, 10), ymd(2019, 8, 25), ymd(2019, 12, 1)},
                      ymd(2019, 8, 25)},
        FocusStepCase{"MarkedTodayIsNotTheFirstMarkedDay",
                      &CalendarWindow::month_down_button,
                      std::nullopt,
                      {ymd(2019, 8, 1), ymd(2019, 9, 3)},
                      ymd(2019, 9, 3)},
        FocusStepCase{"TodayWithoutMarks", &CalendarWindow::month_down_button, std::nullopt, {}, ymd(2019, 8, 1)},
        FocusStepCase{"CellZeroWhenNothingElseIsShown",
                      &CalendarWindow::year_up_button,
                      ymd(2019, 8, 20),
                      {ymd(2019, 8, 20)},
                      ymd(2020, 7, 13)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The ends of the date range.

enum class Action {
    // The first four actions click buttons and the rest press keys, so that both ways into a step
    // meet the same limits.
    month_up,
    month_down,
    year_up,
    year_down,
    page_down,
    page_up,
    ctrl_page_down,
    ctrl_page_up,
    // An arrow that leaves the grid also steps a month, and must be refused at the limits like the
    // other steps.
    down_from_last_row,
    up_from_first_row
};

struct EdgeCase {
    const char* name;
    Date anchor;
    Action action;
    // The expected anchor when the step is allowed. Its day may be shortened, as in 31 March to 28
    // February of the year 100, which is no leap year.
    std::optional<Date> moves_to;  // empty: the step is refused
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationEdgeTest : public NavigationTest, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // The user's own focus move onto the starting day comes before the step under test.
    void prepare(Action action)
    {
        // The grid has 13 rows of seven. Cell 88 lies in the last row, 84 to 90, and cell 2 in the
        // first, 0 to 6, so one more Down or Up leaves the grid. Other actions need no starting
        // day.
        if (action == Action::down_from_last_row)
            focus_day(cell_date(state, 88));
        if (action == Action::up_from_first_row)
            focus_day(cell_date(state, 2));
    }

    // Buttons are clicked directly, while keys go through press() to the focused widget, so the
    // arrow actions depend on prepare() having run first.
    void act(Action action)
    {
        CalendarWindow& f = calendar_window();
        switch (action) {
        case Action::month_up: QTest::mouseClick(f.month_up_button(), Qt::LeftButton); break;
        case Action::month_down: QTest::mouseClick(f.month_down_button(), Qt::LeftButton); break;
        case Action::year_up: QTest::mouseClick(f.year_up_button(), Qt::LeftButton); break;
        case Action::year_down: QTest::mouseClick(f.year_down_button(), Qt::LeftButton); break;
        case Action::page_down: press(Qt::Key_PageDown); break;
        case Action::page_up: press(Qt::Key_PageUp); break;
        case Action::ctrl_page_down: press(Qt::Key_PageDown, Qt::ControlModifier); break;
        case Action::ctrl_page_up: press(Qt::Key_PageUp, Qt::ControlModifier); break;
        case Action::down_from_last_row: press(Qt::Key_Down); break;
        case Action::up_from_first_row: press(Qt::Key_Up); break;
        }
    }
};

TEST_P(NavigationEdgeTest, StepAtTheEdgeOfTheRange)
{
    const EdgeCase& c = GetParam();
    state.anchor_date = c.anchor;
    active_calendar();
    prepare(c.action);
    // Taken after prepare(), whose focus move changes focus_index and focus_key; an earlier
    // snapshot would differ even when the step is refused.
    const Snapshot before = snapshot();

    act(c.action);

    if (c.moves_to) {
        EXPECT_EQ(iso_text(state.anchor_date), iso_text(*c.moves_to));
        EXPECT_EQ(calendar_window().build_count(), before.builds + 1);
    } else {
        // The whole snapshot is compared, focus and build count included, so a step that moves and
        // then moves back does not pass as refused.
        EXPECT_TRUE(snapshot() == before)
            << "a refused step changed the grid, now at " << iso_text(state.anchor_date);
    }
}

// The last anchor month allowed is October 9999 and the first is February 100. The target month
// decides, not the day: a year up from 1 December 9998 is refused because December 9999 lies past
// the limit. At each end there are also steps onto the limit month itself, which must succeed.
INSTANTIATE_TEST_SUITE_P(
    BothEnds, NavigationEdgeTest,
    ::testing::Values(
        EdgeCase{"MonthUpFromOctober9999", ymd(9999, 10, 15), Action::month_up, std::nullopt},
        EdgeCase{"PageDownFromOctober9999", ymd(9999, 10, 31), Action::page_down, std::nullopt},
        EdgeCase{"DownPastTheLastRowInOctober9999", ymd(9999, 10, 1), Action::down_from_last_row, std::nullopt},
        EdgeCase{"YearUpFromOctober9999", ymd(9999, 10, 15), Action::year_up, std::nullopt},
        EdgeCase{"YearUpFromDecember9998", ymd(9998, 12, 1), Action::year_up, std::nullopt},
        EdgeCase{"CtrlPageDownFromNovember9998", ymd(9998, 11, 30), Action::ctrl_page_down, std::nullopt},
        EdgeCase{"MonthUpIntoOctober9999", ymd(9999, 9, 30), Action::month_up, ymd(9999, 10, 30)},
        EdgeCase{"YearUpIntoOctober9999", ymd(9998, 10, 31), Action::year_up, ymd(9999, 10, 31)},
        EdgeCase{"MonthDownFromFebruary100", ymd(100, 2, 15), Action::month_down, std::nullopt},
        EdgeCase{"PageUpFromFebruary100", ymd(100, 2, 1), Action::page_up, std::nullopt},
        EdgeCase{"UpPastTheFirstRowInFebruary100", ymd(100, 2, 28), Action::up_from_first_row, std::nullopt},
        EdgeCase{"YearDownFromJanuary101", ymd(101, 1, 31), Action::year_down, std::nullopt},
        EdgeCase{"CtrlPageUpFromJanuary101", ymd(101, 1, 1), Action::ctrl_page_up, std::nullopt},
        EdgeCase{"MonthDownIntoFebruary100", ymd(100, 3, 31), Action::month_down, ymd(100, 2, 28)},
        EdgeCase{"YearDownIntoFebruary100", ymd(101, 2, 28), Action::year_down, ymd(100, 2, 28)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, CurrentMonthIsRefusedWhenTodayLiesBeyondTheRange)
{
    CalendarWindow& f = active_calendar();
    const Snapshot before = snapshot();
    // Changed after the calendar was built for the normal date, so the grid on screen is valid and
    // the refusal concerns the jump alone.
    today = ymd(9999, 12, 20);  // a clock set far ahead; its grid would reach the year 10000
    // The Home key and the button are tried one after the other; the anchor and build count below
    // must survive both.
    press(Qt::Key_Home);
    QTest::mouseClick(f.current_month_button(), Qt::LeftButton);
    Snapshot after = snapshot();
    EXPECT_EQ(after.anchor, before.anchor);
    EXPECT_EQ(after.builds, before.builds);
    EXPECT_EQ(after.captions, before.captions);
}

// ---------------------------------------------------------------------------------------
// The keys.

struct KeyCase {
    const char* name;
    Date anchor;
    // A cell index, turned into a date once the grid is built from `anchor`. When empty, the focus
    // stays where the build put it.
    std::optional<int> focused_cell;  // the user's focus before the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Date expected_anchor;
    Date expected_focus;
    // True for the arrow keys, even when they step the grid as well, and false for the page keys
    // and Home, which leave the user's day as it was.
    bool key_is_users_focus;  // the day moved to becomes focus_key
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationKeyTest : public NavigationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NavigationKeyTest, KeyMovesTheFocusOrTheGrid)
{
    const KeyCase& c = GetParam();
    state.anchor_date = c.anchor;
    active_calendar();
    if (c.focused_cell)
        focus_day(cell_date(state, *c.focused_cell));
    // The value to expect after page keys and Home. It is read after the optional focus_day(), so
    // it already holds the day the user chose.
    const DateKey focus_key = state.focus_key;

    press(c.key, c.modifiers);

    EXPECT_EQ(iso_text(state.anchor_date), iso_text(c.expected_anchor));
    expect_focus_on(c.expected_focus);
    EXPECT_EQ(state.focus_key, c.key_is_users_focus ? make_date_key(c.expected_focus) : focus_key);
}

// Anchor 1 August 2019 shows 15 July .. 13 October; 1 July 2019 shows 17 June .. 15 September;
// 1 September 2019 shows 12 August .. 10 November.
const Date august = ymd(2019, 8, 1);

// Arrows that leave the grid still move by days: cell 88 is 11 October, and Down goes to 18
// October in the grid of 1 September. Page keys keep the user's day when the new grid shows it, so
// cell 20, 4 August, stays focused. Page down without such a day falls to cell 0, 12 August, as
// today is no longer shown.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigationKeyTest,
    ::testing::Values(
        KeyCase{"RightMovesADayOn", august, 17, Qt::Key_Right, Qt::NoModifier, august, ymd(2019, 8, 2), true},
        KeyCase{"LeftMovesADayBackAcrossAWeek", august, 21, Qt::Key_Left, Qt::NoModifier, august, ymd(2019, 8, 4),
                true},
        KeyCase{"UpMovesAWeekBack", august, 17, Qt::Key_Up, Qt::NoModifier, august, ymd(2019, 7, 25), true},
        KeyCase{"DownMovesAWeekOn", august, 17, Qt::Key_Down, Qt::NoModifier, august, ymd(2019, 8, 8), true},
        KeyCase{"UpFromTheFirstRowStepsAMonthBack", august, 3, Qt::Key_Up, Qt::NoModifier, ymd(2019, 7, 1),
                ymd(2019, 7, 11), true},
        KeyCase{"LeftFromCellZeroStepsAMonthBack", august, 0, Qt::Key_Left, Qt::NoModifier, ymd(2019, 7, 1),
                ymd(2019, 7, 14), true},
        KeyCase{"DownFromTheLastRowStepsAMonthOn", august, 88, Qt::Key_Down, Qt::NoModifier, ymd(2019, 9, 1),
                ymd(2019, 10, 18), true},
        KeyCase{"RightFromTheLastCellStepsAMonthOn", august, 90, Qt::Key_Right, Qt::NoModifier, ymd(2019, 9, 1),
                ymd(2019, 10, 14), true},
        KeyCase{"PageUpStepsAMonthBackToToday", august, std::nullopt, Qt::Key_PageUp, Qt::NoModifier,
                ymd(2019, 7, 1), ymd(2019, 8, 1), false},
        KeyCase{"PageUpKeepsTheUsersDay", august, 20, Qt::Key_PageUp, Qt::NoModifier, ymd(2019, 7, 1),
                ymd(2019, 8, 4), false},
        KeyCase{"PageDownStepsAMonthOn", august, std::nullopt, Qt::Key_PageDown, Qt::NoModifier, ymd(2019, 9, 1),
                ymd(2019, 8, 12), false},
        KeyCase{"CtrlPageUpStepsAYearBack", august, std::nullopt, Qt::Key_PageUp, Qt::ControlModifier,
                ymd(2018, 8, 1), ymd(2018, 7, 16), false},
        KeyCase{"CtrlPageDownStepsAYearOn", august, std::nullopt, Qt::Key_PageDown, Qt::ControlModifier,
                ymd(2020, 8, 1), ymd(2020, 7, 13), false},
        KeyCase{"HomeGoesToTheCurrentMonth", ymd(2021, 3, 15), 4, Qt::Key_Home, Qt::NoModifier, august, august,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, PageKeysStepFromABottomButtonToo)
{
    CalendarWindow& f = active_calendar();
    // press() sends the key to the focused widget, so the button receives it first and the page
    // key has to take effect from there too.
    f.all_dates_button()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.all_dates_button()->hasFocus());
    press(Qt::Key_PageDown);
    EXPECT_EQ(state.anchor_date, ymd(2019, 9, 1));
}

// The note dialog takes the focus into its own window as it becomes active; back in the
// grid, the arrows go on from the day that has the focus.
TEST_F(NavigationTest, ArrowsMoveOnAfterTheNoteDialogWasOpenedAndClosed)
{
    CalendarWindow& f = active_calendar();
    focus_day(ymd(2019, 8, 2));
    // The key is sent to the focused day's cell, and the dialog is fetched afterwards because this
    // key press is what opens it.
    QTest::keyClick(f.day_cell(state.focus_index), Qt::Key_Menu);
    NoteDialog* dialog = windows->existing_note_dialog();
    ASSERT_TRUE(dialog);
    // Until the dialog is active, press() could send Escape to a widget of the calendar instead.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    press(Qt::Key_Escape);
    ASSERT_FALSE(dialog->isVisible());
    f.activateWindow();
    // The focus returns to the cell with the activation. Pressing Right before that would miss the
    // cell, and the test would fail for a reason of timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    press(Qt::Key_Right);
    expect_focus_on(ymd(2019, 8, 3));
    EXPECT_EQ(state.focus_key, make_date_key(ymd(2019, 8, 3)));
}

// ---------------------------------------------------------------------------------------
// Today moving over while the calendar stays open.

struct TodayCase {
    const char* name;
    Date before;
    Date after;
    // Also selects the check of the old cell's colour: with -1 there is no cell to turn back to
    // its band.
    int old_cell;  // today's cell before, -1 when it was not shown
    int new_cell;  // after, -1 when today has left the grid
};

void PrintTo(const TodayCase& c, std::ostream* os)
{
    *os << c.name;
}

class TodayMovesOverTest : public NavigationTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(TodayMovesOverTest, CyanCellMovesAndNothingElse)
{
    const TodayCase& c = GetParam();
    // Set before the calendar is shown, so the first build marks this day as today and the later
    // change is a real move.
    today = c.before;
    state.anchor_date = ymd(2019, 8, 1);
    CalendarWindow& f = active_calendar();
    // 20 August is cell 36, away from each old and new today cell in the table, so a focus that
    // follows today would be noticed.
    focus_day(ymd(2019, 8, 20));
    const Snapshot before = snapshot();

    today = c.after;
    // Called directly, so the test needn't wait for the real date to change.
    f.check_today();

    for (int k = 0; k < grid_cells; ++k) {
        SCOPED_TRACE(k);
        const bool cyan = f.day_cell(k)->back_colour() == colours::today_cyan;
        // Checked for each cell, so a second cyan cell fails as well. With new_cell at -1 no index
        // matches and no cell may be cyan.
        EXPECT_EQ(cyan, k == c.new_cell);
    }
    if (c.old_cell >= 0) {
        const int month = fields_of(cell_date(state, c.old_cell)).month;
        // The month's own parity is enough here because the grid stays within 2019 and August, an
        // even month, is the green one.
        EXPECT_EQ(f.day_cell(c.old_cell)->back_colour(), month % 2 == 0 ? colours::band_green : colours::white);
    }
    EXPECT_EQ(state.today_index, c.new_cell);
    EXPECT_EQ(state.today_key, make_date_key(c.after));
    const Snapshot after = snapshot();
    // Fields are compared singly, since the cell colours are meant to differ and the snapshots as
    // a whole can't be equal. The unchanged build count shows that the cells were recoloured
    // without a rebuild.
    EXPECT_EQ(after.anchor, before.anchor);
    EXPECT_EQ(after.grid_start, before.grid_start);
    EXPECT_EQ(after.focus_index, before.focus_index);
    EXPECT_EQ(after.focus_key, before.focus_key);
    EXPECT_EQ(after.builds, before.builds);
    EXPECT_EQ(after.captions, before.captions);
    EXPECT_EQ(QApplication::focusWidget(), f.day_cell(36));
}

// The grid stays 15 July to 13 October in each case. 31 August and 1 September are cells 47 and
// 48, 20 July is cell 5, while 20 October and 1 June fall outside and give -1.
INSTANTIATE_TEST_SUITE_P(
    DateChanges, TodayMovesOverTest,
    ::testing::Values(TodayCase{"Midnight", ymd(2019, 8, 1), ymd(2019, 8, 2), 17, 18},
                      TodayCase{"MidnightIntoTheNextMonth", ymd(2019, 8, 31), ymd(2019, 9, 1), 47, 48},
                      TodayCase{"ClockSetBack", ymd(2019, 8, 1), ymd(2019, 7, 20), 17, 5},
                      TodayCase{"ResumeAfterTodayLeftTheGrid", ymd(2019, 8, 1), ymd(2019, 10, 20), 17, -1},
                      TodayCase{"TodayComesIntoTheGrid", ymd(2019, 6, 1), ymd(2019, 8, 1), -1, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, TodayMovingOverLeavesAnotherWindowActive)
{
    CalendarWindow& f = active_calendar();
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Makes sure the calendar really lost the activation, or the final checks would say nothing
    // about check_today() taking it back.
    ASSERT_FALSE(f.isActiveWindow());

    today = ymd(2019, 8, 2);
    f.check_today();
    // Window activation may arrive as an event, so pending events are handled before the checks;
    // otherwise an activation still on its way could go unseen.
    QApplication::processEvents();

    // 2 August is cell 18. This shows that the update did take place while the other window was
    // active.
    EXPECT_EQ(f.day_cell(18)->back_colour(), colours::today_cyan);
    EXPECT_TRUE(other.isActiveWindow());
    EXPECT_EQ(QApplication::activeWindow(), &other);
    EXPECT_FALSE(f.isActiveWindow());
}

}  // namespace
}  // namespace tolve::testing
