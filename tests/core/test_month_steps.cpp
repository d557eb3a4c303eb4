// SPDX-License-Identifier: GPL-3.0-or-later
// Month and year steps: the day of month they keep, the date range they refuse to leave,
// and the month colours that must not change while the grid moves.

#include "core/grid.h"
#include "core/month_steps.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using std::chrono::days;
using test::iso_text;
using test::ymd;

// Checks month arithmetic first, then the refusal of steps whose grid would leave the date range,
// then what the moving grid looks like. The Navigation fixture plays the calendar's part: it
// passes its state through stepped_anchor, updates anchor, band flag and focus, and has
// compute_grid turn the result into cells. Its tests must begin with current_month, which sets a
// known anchor and band flag, before stepping or comparing colours. The fixture's colour map
// carries what was seen on earlier grids into later comparisons.
struct AddCase {
    const char* name;
    Date from;
    int months;
    Date to;
};

class AddMonths : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddMonths, KeepsTheDayWhereTheTargetMonthHasIt)
{
    const AddCase& c = GetParam();
    // Comparing ISO texts makes a failure print readable dates.
    EXPECT_EQ(iso_text(add_months(c.from, c.months)), iso_text(c.to));
}

// A day missing from the target month becomes that month's last day. Thirteen months before 31
// March 2020 is February 2019, so the result is the 28th. The year 1900 is divisible by 100 but
// not by 400, hence 28 days there as well.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddMonths,
    ::testing::Values(AddCase{"Jan31ToFeb28", ymd(2019, 1, 31), 1, ymd(2019, 2, 28)},
                      AddCase{"Feb28ToMar28", ymd(2019, 2, 28), 1, ymd(2019, 3, 28)},
                      AddCase{"Jan31ToFeb29InLeapYear", ymd(2020, 1, 31), 1, ymd(2020, 2, 29)},
                      AddCase{"Feb29ToMar29", ymd(2020, 2, 29), 1, ymd(2020, 3, 29)},
                      AddCase{"Mar31BackToFeb28", ymd(2019, 3, 31), -1, ymd(2019, 2, 28)},
                      AddCase{"May31ToJun30", ymd(2019, 5, 31), 1, ymd(2019, 6, 30)},
                      AddCase{"Dec15ToJan15", ymd(2019, 12, 15), 1, ymd(2020, 1, 15)},
                      AddCase{"Jan15BackToDec15", ymd(2020, 1, 15), -1, ymd(2019, 12, 15)},
                      AddCase{"Dec31TwoMonthsToFeb29", ymd(2019, 12, 31), 2, ymd(2020, 2, 29)},
                      AddCase{"ThirteenMonthsBack", ymd(2020, 3, 31), -13, ymd(2019, 2, 28)},
                      AddCase{"Century1900IsNoLeapYear", ymd(1900, 1, 31), 1, ymd(1900, 2, 28)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthSteps, TwoStepsFromJanuary31DoNotRestoreTheDay)
{
    // The pair holds a year and the length of its February, covering one common year and one leap
    // year.
    for (const auto& [year, february] : {std::pair{2019, 28u}, std::pair{2020, 29u}}) {
        SCOPED_TRACE(year);
        const std::optional<Date> first = stepped_anchor(ymd(year, 1, 31), 1);
        // Stops the test here on a refusal, because the next lines dereference the optional.
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(iso_text(*first), iso_text(ymd(year, 2, february)));
        const std::optional<Date> second = stepped_anchor(*first, 1);
        ASSERT_TRUE(second.has_value());
        // The second step starts from the shortened date and knows nothing of the 31st: 31 January
        // 2019 goes to 28 February and then to 28 March, not 31 March.
        EXPECT_EQ(iso_text(*second), iso_text(ymd(year, 3, february)));
    }
}

TEST(YearSteps, FromLeapDay)
{
    // Forty-eight months lead to another leap year, so the 29th survives; the twelve-month steps
    // below land in common years and give the 28th.
    EXPECT_EQ(iso_text(add_months(ymd(2020, 2, 29), 48)), "2024-02-29");
    EXPECT_EQ(iso_text(*stepped_anchor(ymd(2020, 2, 29), 12)), "2021-02-28");
    EXPECT_EQ(iso_text(*stepped_anchor(ymd(2020, 2, 29), -12)), "2019-02-28");
}

// --- The edges of the date range --------------------------------------------------------

struct EdgeCase {
    const char* name;
    Date anchor;
    // Signed count of months; a year step is 12 or -12. The cases go as far as INT_MIN and
    // INT_MAX.
    int months;
    std::optional<Date> result;  // nothing: the step is refused
};

class SteppedAnchorAtTheEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SteppedAnchorAtTheEdges, RefusesGridsOutsideTheRange)
{
    const EdgeCase& c = GetParam();
    const std::optional<Date> result = stepped_anchor(c.anchor, c.months);
    // Both sides must agree on refusal before either is dereferenced. When both are empty, the
    // case ends with this check.
    ASSERT_EQ(result.has_value(), c.result.has_value());
    if (result) {
        EXPECT_EQ(iso_text(*result), iso_text(*c.result));
        // Holds for the anchor reached, even when the one the step started from has a grid that
        // leaves the range.
        EXPECT_TRUE(grid_fits_range(*result));
    }
}

// The grid around the target decides, not the target date alone: 15 November 9999 is a valid date,
// yet its step is refused. The starting anchor need not fit, so two months back from 31 December
// 9999 is accepted. The large steps mark the lower limit exactly: 1919 years before 2019 is the
// year 100, one more is 99. With INT_MAX and INT_MIN, adding the step to a month count in plain
// int could overflow.
INSTANTIATE_TEST_SUITE_P(
    Steps, SteppedAnchorAtTheEdges,
    ::testing::Values(EdgeCase{"YearForwardFrom9999", ymd(9999, 6, 15), 12, std::nullopt},
                      EdgeCase{"YearForwardInto9999", ymd(9998, 6, 15), 12, ymd(9999, 6, 15)},
                      EdgeCase{"YearForwardIntoNovember9999", ymd(9998, 11, 15), 12, std::nullopt},
                      EdgeCase{"MonthForwardIntoOctober9999", ymd(9999, 9, 30), 1, ymd(9999, 10, 30)},
                      EdgeCase{"MonthForwardIntoNovember9999", ymd(9999, 10, 31), 1, std::nullopt},
                      EdgeCase{"TwoMonthsForwardIntoDecember9999", ymd(9999, 10, 1), 2, std::nullopt},
                      EdgeCase{"MonthBackIntoFebruary100", ymd(100, 3, 31), -1, ymd(100, 2, 28)},
                      EdgeCase{"MonthBackIntoJanuary100", ymd(100, 2, 1), -1, std::nullopt},
                      EdgeCase{"YearBackIntoJanuary100", ymd(101, 1, 20), -12, std::nullopt},
                      EdgeCase{"YearBackFrom100", ymd(100, 6, 15), -12, std::nullopt},
                      EdgeCase{"MonthBackFromAnAnchorWhoseGridLeavesTheRange", ymd(9999, 12, 31), -2,
                               ymd(9999, 10, 31)},
                      EdgeCase{"HugeStepForward", ymd(2019, 8, 1), INT_MAX, std::nullopt},
                      EdgeCase{"HugeStepBack", ymd(2019, 8, 1), INT_MIN, std::nullopt},
                      EdgeCase{"ThousandsOfYearsForward", ymd(2019, 8, 1), 12 * 8000, std::nullopt},
                      EdgeCase{"ThousandsOfYearsBackToTheYear100", ymd(2019, 8, 1), -12 * 1919, ymd(100, 8, 1)},
                      EdgeCase{"ThousandsOfYearsBackToTheYear99", ymd(2019, 8, 1), -12 * 1920, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct TodayCase {
    const char* name;
    Date today;
    Date anchor;       // today itself wherever its grid fits
    bool shows_today;  // false for the days that no grid inside the range holds
};

class TodayAnchor : public ::testing::TestWithParam<TodayCase> {};

// A day that some allowed grid can show must get an anchor that shows it, even if a nearer one
// fits: 15 December 9999 expects 27 October although 31 October fits too. A day on no allowed
// grid, such as 31 December 9999, gets the nearest fitting anchor, 31 October.
TEST_P(TodayAnchor, GridInsideTheRangeShowsToday)
{
    const TodayCase& c = GetParam();
    // Unlike stepped_anchor, this returns a plain date, so a clock outside the range also has to
    // yield a usable anchor.
    const Date anchor = today_anchor(c.today);
    EXPECT_EQ(iso_text(anchor), iso_text(c.anchor));
    EXPECT_TRUE(grid_fits_range(anchor));
    const Date start = grid_start_for(anchor);
    // The grid covers grid_cells days from its start; the day at start + grid_cells is already the
    // first one beyond it.
    EXPECT_EQ(start <= c.today && c.today < start + days{grid_cells}, c.shows_today)
        << "the grid from " << iso_text(start);
}

// The first grid inside the range starts on Monday 11 January 100, the last one ends on
// Sunday 19 December 9999.
INSTANTIATE_TEST_SUITE_P(
    Days, TodayAnchor,
    ::testing::Values(TodayCase{"AnOrdinaryDay", ymd(2019, 8, 1), ymd(2019, 8, 1), true},
                      TodayCase{"LastDayWhoseOwnGridFits", ymd(9999, 10, 31), ymd(9999, 10, 31), true},
                      TodayCase{"FirstDayWhoseOwnGridFits", ymd(100, 2, 1), ymd(100, 2, 1), true},
                      // The grid around 15 December 9999 would run into the year 10000.
                      TodayCase{"MidDecember9999", ymd(9999, 12, 15), ymd(9999, 10, 27), true},
                      TodayCase{"November9999", ymd(9999, 11, 1), ymd(9999, 10, 31), true},
                      TodayCase{"LastDayAnyGridShows", ymd(9999, 12, 19), ymd(9999, 10, 27), true},
                      TodayCase{"LastDayOfTheRange", ymd(9999, 12, 31), ymd(9999, 10, 31), false},
                      // The grid around 15 January 100 would start in the year 99.
                      TodayCase{"MidJanuary100", ymd(100, 1, 15), ymd(100, 2, 7), true},
                      TodayCase{"FirstDayAnyGridShows", ymd(100, 1, 11), ymd(100, 2, 7), true},
                      TodayCase{"FirstDayOfTheRange", ymd(100, 1, 1), ymd(100, 2, 1), false},
                      TodayCase{"ClockPastTheRange", ymd(10000, 3, 1), ymd(9999, 10, 31), false},
                      TodayCase{"ClockBeforeTheRange", ymd(99, 6, 1), ymd(100, 2, 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Colours while the grid moves ------------------------------------------------------

// The calendar's state as the step buttons leave it: the anchor moves only when the step
// is accepted, and each accepted one-month step toggles the band flag.
class Navigation : public ::testing::Test {
protected:
    void step(int months)
    {
        const std::optional<Date> anchor = stepped_anchor(state.anchor_date, months);
        if (!anchor)
            return;  // refused: the grid, and with it the band flag, stays as it was
        state.anchor_date = *anchor;
        // A year step leaves the flag alone, which matches twelve one-month steps: twelve toggles
        // cancel out. Toggling there would swap the colours of months already seen.
        if (months == 1 || months == -1)
            state.band_flag = !state.band_flag;
        // The grid has moved, so an old cell index would now name a different date. With -1,
        // compute_grid picks the focused cell from the rest of the state.
        state.focus_index = -1;
    }

    void current_month(Date today)
    {
        // Sets the anchor directly, without the range check that step gets from stepped_anchor, so
        // callers must pass a date whose own grid fits. The focus key, the marks and the recorded
        // colours stay as they were.
        state.anchor_date = today;
        state.band_flag = false;
        state.focus_index = -1;
    }

    // Checks every coloured day against the colour its month first had on screen.
    void expect_months_keep_their_colours(Date today)
    {
        const GridView view = compute_grid(state, today);
        for (const CellLook& cell : view.cells) {
            // Today's cell has its own colour, which says nothing about the colour of its month.
            if (cell.is_today)
                continue;
            // Numbers months across years: December 2019 is 24240 and January 2020 is 24241. The
            // same month of two different years thus gets separate entries.
            const int month = fields_of(cell.date).year * 12 + fields_of(cell.date).month;
            // try_emplace stores the colour if the month is new and otherwise keeps the old entry.
            // Either way the iterator points at the first colour seen, so a new month passes by
            // comparison with itself.
            const auto [seen, first_time] = colour_of_month.try_emplace(month, cell.back);
            EXPECT_EQ(cell.back, seen->second) << iso_text(cell.date) << " after " << steps_taken
                                               << " steps, anchor " << iso_text(state.anchor_date);
        }
    }

    CalendarState state;
    std::map<int, CellBack> colour_of_month;
    // Used just for failure messages; the test bodies count refused steps too.
    int steps_taken = 0;
};

TEST_F(Navigation, MonthColoursSurviveAnyMixtureOfSteps)
{
    const Date today = ymd(1990, 1, 1);  // off screen throughout, so no cell is cyan
    struct Walk {
        const char* name;
        Date start;
        std::vector<int> steps;
    };
    // The two edge walks include refused steps. From 15 August 9999 two steps reach October, then
    // two month steps and a year step are refused before -1 leads back to September. If a refused
    // step toggled the band flag, the unchanged grid would show swapped colours.
    const std::vector<Walk> walks = {
        {"forward through a year end", ymd(2019, 10, 31), {1, 1, 1, 1, 1}},
        {"back through a year end", ymd(2020, 2, 29), {-1, -1, -1, -1, -1}},
        {"to and fro", ymd(2019, 1, 31), {1, -1, 1, 1, -1, -1, -1, 1, 1, 1}},
        {"years among months", ymd(2019, 8, 1), {1, 12, -1, -1, -12, 12, 12, 1, -12, -1}},
        {"against the upper edge", ymd(9999, 8, 15), {1, 1, 1, 1, 12, -1, 1, 1, -1, -1, -1}},
        {"against the lower edge", ymd(100, 4, 15), {-1, -1, -1, -12, 1, -1, -1, 1, 1}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        current_month(walk.start);
        // Each walk restarts with the band flag off at its own anchor, so a month may rightly have
        // a different colour than in the walk before.
        colour_of_month.clear();
        steps_taken = 0;
        // Records the colours of the opening grid, so that the first step already has something to
        // be compared with.
        expect_months_keep_their_colours(today);
        for (int months : walk.steps) {
            step(months);
            ++steps_taken;
            expect_months_keep_their_colours(today);
        }
    }
}

TEST_F(Navigation, LongPseudoRandomWalkKeepsColours)
{
    const Date today = ymd(1990, 1, 1);
    current_month(ymd(2019, 8, 31));
    expect_months_keep_their_colours(today);
    // A fixed seed makes the walk the same on each run, so a failure can be repeated. The
    // multiplication may wrap, which is well defined for unsigned.
    unsigned seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Takes the upper bits, because the low bits of such a generator repeat after short
        // periods.
        const int choice = static_cast<int>((seed >> 16) % 6);
        // Values 0 and 1 step a month forward, 2 and 3 a month back, 4 a year forward and 5 a year
        // back, so month steps are twice as frequent as year steps.
        step(choice < 2 ? 1 : choice < 4 ? -1 : choice == 4 ? 12 : -12);
        ++steps_taken;
        // The colour map is kept for the whole walk, so a month that returns after hundreds of
        // steps must still have its first colour.
        expect_months_keep_their_colours(today);
    }
}

TEST_F(Navigation, FocusAfterAStepReturnsToTheUsersDayWhileItIsOnScreen)
{
    const Date today = ymd(2019, 8, 1);
    current_month(today);
    // The focus is remembered as a date key, which step leaves untouched; that is how 5 September
    // can regain the focus after being off screen.
    state.focus_key = make_date_key(ymd(2019, 9, 5));  // the day the user last focused
    state.marks.mark_keys[0] = make_date_key(ymd(2019, 7, 25));
    state.marks.mark_kinds[0] = 1;

    struct Move {
        int months;
        Date focused;
    };
    // The moves build on one another, from the 1 August anchor through September and October and
    // back. They pin the order of choice: the user's day, then a marked day, then today, then cell
    // 0. The grid from 15 July holds the first three together, and 5 September wins.
    const Move moves[] = {
        {1, ymd(2019, 9, 5)},                            // grid 12 Aug .. 10 Nov
        {1, ymd(2019, 9, 16)},                           // grid from 16 Sep: nothing of interest, so cell 0
        {-1, ymd(2019, 9, 5)},                           // back on screen
        {-1, ymd(2019, 9, 5)},                           // grid 15 Jul .. 13 Oct still holds it
        {-12, ymd(2018, 7, 16)},                         // a year away: cell 0
        {12, ymd(2019, 9, 5)},   {-1, ymd(2019, 9, 5)},  // grid 17 Jun .. 15 Sep
        {-1, ymd(2019, 7, 25)},                          // grid 13 May .. 11 Aug: a marked day comes before today
    };
    for (const Move& move : moves) {
        step(move.months);
        SCOPED_TRACE("anchor " + iso_text(state.anchor_date));
        const GridView view = compute_grid(state, today);
        EXPECT_EQ(iso_text(view.cells[view.focus_index].date), iso_text(move.focused));
    }
}

TEST_F(Navigation, CurrentMonthAfterAMixtureShowsTodayCyanAndItsMonthGreen)
{
    const std::vector<Date> todays = {ymd(2019, 8, 1), ymd(2020, 1, 31), ymd(2020, 2, 29), ymd(2019, 12, 31),
                                      ymd(2021, 7, 7)};
    // Each mixture contains an odd number of one-month steps, so the band flag is on when
    // current_month is called again. Without the reset there, the colour checks would run with the
    // flag on.
    const std::vector<std::vector<int>> mixtures = {{1}, {-1}, {1, 1, 1}, {12, -1}, {-12, 1, 1, 12, -1, -1, -1}};
    for (Date today : todays) {
        for (const std::vector<int>& steps : mixtures) {
            SCOPED_TRACE(iso_text(today) + " after " + std::to_string(steps.size()) + " steps");
            current_month(today);
            for (int months : steps)
                step(months);
            current_month(today);
            const GridView view = compute_grid(state, today);
            // A negative index would mean today is not on the grid, and the lines below use it as
            // a subscript.
            ASSERT_GE(view.today_index, 0);
            EXPECT_EQ(view.cells[view.today_index].key, make_date_key(today));
            EXPECT_EQ(view.cells[view.today_index].back, CellBack::cyan);
            // No focus key or mark is set in this test, so the focus falls to today.
            EXPECT_EQ(view.focus_index, view.today_index);
            for (const CellLook& cell : view.cells) {
                // Comparing the month without the year is enough, since a grid spans about three
                // months and cannot hold the same month of two years.
                if (!cell.is_today && fields_of(cell.date).month == fields_of(today).month) {
                    EXPECT_EQ(cell.back, CellBack::green) << iso_text(cell.date);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tolve
