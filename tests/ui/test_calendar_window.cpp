// SPDX-License-Identifier: GPL-3.0-or-later
// The grid window as the user sees it: layout, the build's texts, colours, pictures,
// tooltips and the cell that gets the focus.
#include "window_fixture.h"

#include "ui/colours.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tolve::testing {
namespace {

using CalendarWindowTest = WindowTest;

QColor band_colour(bool green)
{
    return green ? colours::band_green : colours::white;
}

TEST_F(CalendarWindowTest, WindowHasItsCaptionSizeAndFlags)
{
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("  Tolve"));
    EXPECT_EQ(f.size(), QSize(572, 647));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(f.day_cell(0)->geometry(), QRect(32, 56, 73, 41));
    EXPECT_EQ(f.day_cell(90)->geometry(), QRect(466, 536, 73, 41));
    EXPECT_EQ(f.day_cell(12)->geometry().topLeft(), QPoint(394, 96));
    EXPECT_EQ(f.current_month_button()->text(), QStringLiteral("Current  Month"));
    EXPECT_EQ(f.all_dates_button()->text(), QStringLiteral("All  Dates"));
    EXPECT_EQ(f.weekday_label(2)->text(), QStringLiteral("Wednesday"));
}

TEST_F(CalendarWindowTest, FirstOfAugust2019ShowsThirteenWeeksAroundAugust)
{
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.year_display()->text(), QStringLiteral(" 2019"));
    EXPECT_EQ(f.month_display()->text(), QStringLiteral("August"));
    EXPECT_EQ(state.grid_start, ymd(2019, 7, 15));
    EXPECT_EQ(f.day_cell(0)->caption(), QStringLiteral(" 15"));
    EXPECT_EQ(f.day_cell(90)->caption(), QStringLiteral(" 13"));
    EXPECT_EQ(f.day_cell(17)->caption(), QStringLiteral(" 1"));
    EXPECT_EQ(state.today_index, 17);
    EXPECT_EQ(state.today_key, 20190801);
    EXPECT_EQ(state.focus_index, 17);
    EXPECT_TRUE(f.day_cell(17)->hasFocus());

    // July white, August green, September white, October green; today cyan.
    for (int k = 0; k < grid_cells; ++k) {
        SCOPED_TRACE(k);
        const int month = fields_of(ymd(2019, 7, 15) + std::chrono::days{k}).month;
        const QColor expected = k == 17 ? colours::today_cyan : band_colour(month == 8 || month == 10);
        EXPECT_EQ(f.day_cell(k)->back_colour(), expected);
    }

    const char* const letters[4] = {"AUG", "SEP", "JUL", "OCT"};
    for (int column = 0; column < 4; ++column) {
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(f.month_letter(column, index), QString(QChar(letters[column][index % 3])))
                << "column " << column << " index " << index;
        }
    }
    // The previous month's letters stand beside rows 0 to 1, the second next beside rows 11 to 12.
    EXPECT_EQ(f.month_letter_geometry(letters_previous, 0), QRect(-1, 56, 33, 26));
    EXPECT_EQ(f.month_letter_geometry(letters_second_next, 5), QRect(539, 549, 33, 26));
}

TEST_F(CalendarWindowTest, PaintedCellsShowTheirFlatColours)
{
    CalendarWindow& f = shown_calendar();
    const QImage image = f.grab().toImage();
    const auto pixel = [&](int k) { return image.pixelColor(CalendarWindow::cell_top_left(k) + QPoint(4, 4)); };
    EXPECT_EQ(pixel(17), colours::today_cyan);
    EXPECT_EQ(pixel(18), colours::band_green);
    EXPECT_EQ(pixel(0), colours::white);
}

TEST_F(CalendarWindowTest, MarkedTodayStaysCyanWithItsNoteAndNoPicture)
{
    add_mark(today, 2, "Dentist 10:30");
    CalendarWindow& f = shown_calendar();
    DayButton* cell = f.day_cell(17);
    EXPECT_EQ(cell->back_colour(), colours::today_cyan);
    EXPECT_EQ(cell->toolTip(), QStringLiteral("Dentist 10:30"));
    EXPECT_EQ(cell->picture(), CellPicture::none);
    EXPECT_EQ(cell->font().pointSize(), 11);
    EXPECT_FALSE(cell->font().italic());
}

TEST_F(CalendarWindowTest, MarkedDaysShowTheirPictureInLargeItalicFigures)
{
    add_mark(ymd(2019, 8, 5), 1);
    add_mark(ymd(2019, 8, 6), 2, "two");
    add_mark(ymd(2019, 8, 7), 7);  // a kind outside 1 and 2 shows the third picture
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.day_cell(21)->picture(), CellPicture::kind1);
    EXPECT_EQ(f.day_cell(22)->picture(), CellPicture::kind2);
    EXPECT_EQ(f.day_cell(23)->picture(), CellPicture::kind3);
    EXPECT_EQ(f.day_cell(22)->toolTip(), QStringLiteral("two"));
    EXPECT_EQ(f.day_cell(21)->font().pointSize(), 20);
    EXPECT_TRUE(f.day_cell(21)->font().italic());
    EXPECT_EQ(f.day_cell(24)->picture(), CellPicture::none);
}

TEST_F(CalendarWindowTest, AFreeSlotEndsTheSearchAndTheLowerOfTwoEqualKeysCounts)
{
    add_mark(ymd(2019, 8, 5), 1, "lower");
    add_mark(ymd(2019, 8, 5), 3, "upper");
    state.marks.mark_keys[5] = make_date_key(ymd(2019, 8, 6));  // after a gap: never reached
    state.marks.mark_kinds[5] = 1;
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.day_cell(21)->picture(), CellPicture::kind1);
    EXPECT_EQ(f.day_cell(21)->toolTip(), QStringLiteral("lower"));
    EXPECT_EQ(f.day_cell(22)->picture(), CellPicture::none);
}

TEST_F(CalendarWindowTest, AMarkedCellKeepsTheBackColourItHadBefore)
{
    CalendarWindow& f = shown_calendar();
    ASSERT_EQ(f.day_cell(21)->back_colour(), colours::band_green);
    ASSERT_EQ(f.day_cell(0)->back_colour(), colours::white);
    add_mark(ymd(2019, 8, 5), 1);
    add_mark(ymd(2019, 7, 15), 1);
    state.band_flag = true;  // would turn August white and July green
    f.build_cal();
    EXPECT_EQ(f.day_cell(21)->back_colour(), colours::band_green);
    EXPECT_EQ(f.day_cell(0)->back_colour(), colours::white);
    EXPECT_EQ(f.day_cell(22)->back_colour(), colours::white);
}

TEST_F(CalendarWindowTest, CellsStartWithTheButtonFaceBeforeTheirFirstColouring)
{
    add_mark(ymd(2019, 8, 5), 1);
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.day_cell(21)->back_colour(), f.palette().color(QPalette::Button));
}

struct FocusCase {
    const char* name;
    int caller_index;
    DateKey focus_key;
    bool mark_a_day;
    Date today;
    int expected;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalendarWindowFocusTest : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(CalendarWindowFocusTest, BuildChoosesTheFocusedCell)
{
    const FocusCase& c = GetParam();
    today = c.today;
    if (c.mark_a_day)
        add_mark(ymd(2019, 8, 20), 1);  // cell 36
    state.anchor_date = ymd(2019, 8, 1);
    state.focus_index = c.caller_index;
    state.focus_key = c.focus_key;
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(state.focus_index, c.expected);
    EXPECT_TRUE(f.day_cell(c.expected)->hasFocus());
    // The build's own focus move is not the user's.
    EXPECT_EQ(state.focus_key, c.focus_key);
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, CalendarWindowFocusTest,
    ::testing::Values(FocusCase{"FocusKeyBeatsCallersIndex", 40, 20190901, true, ymd(2019, 8, 1), 48},
                      FocusCase{"CallersIndexBeatsMarks", 40, 20200101, true, ymd(2019, 8, 1), 40},
                      FocusCase{"FirstMarkedDayBeatsToday", -1, 0, true, ymd(2019, 8, 1), 36},
                      FocusCase{"TodayWithoutMarks", -1, 0, false, ymd(2019, 8, 1), 17},
                      FocusCase{"CellZeroWhenTodayIsElsewhere", -1, 0, false, ymd(2020, 1, 1), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarWindowTest, TodayOutsideTheGridLeavesNoCellCyan)
{
    today = ymd(2021, 3, 3);
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(state.today_index, -1);
    for (int k = 0; k < grid_cells; ++k)
        EXPECT_NE(f.day_cell(k)->back_colour(), colours::today_cyan) << k;
}

TEST_F(CalendarWindowTest, TabOrderRunsThroughTheButtonsThenTheCells)
{
    CalendarWindow& f = shown_calendar();
    QWidget* expected[] = {
        f.current_month_button(), f.all_dates_button(), f.month_up_button(), f.month_down_button(),
        f.year_up_button(),       f.year_down_button(), f.day_cell(0),       f.day_cell(1)};
    expected[0]->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
    }
}

TEST_F(CalendarWindowTest, HiddenMarkedDatesWindowIsNotRebuilt)
{
    state.list_armed = true;
    shown_calendar();
    EXPECT_TRUE(state.list_armed);
}

TEST_F(CalendarWindowTest, ADateChangeWhileRunningMovesTheCyanCellOnly)
{
    CalendarWindow& f = shown_calendar();
    const int builds = f.build_count();
    today = ymd(2019, 8, 2);
    f.check_today();
    EXPECT_EQ(f.day_cell(18)->back_colour(), colours::today_cyan);
    EXPECT_EQ(f.day_cell(17)->back_colour(), colours::band_green);
    EXPECT_EQ(state.today_index, 18);
    EXPECT_EQ(state.grid_start, ymd(2019, 7, 15));
    EXPECT_EQ(f.build_count(), builds);
    EXPECT_TRUE(f.day_cell(17)->hasFocus());
}

}  // namespace
}  // namespace tolve::testing
