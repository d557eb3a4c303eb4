// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen-week grid: where it starts, the month letters and bands, what each cell
// shows for today and for marks, and which cell gets the focus.

#include "core/grid.h"
#include "core/note_text.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using std::chrono::days;
using test::iso_text;
using test::ymd;

// Months counted from year 0, so that two months can be compared across a year end.
int month_number(Date date)
{
    // Counting the month from 0 keeps neighbouring months one apart across a year end: December
    // 2019 gives 2019 * 12 + 11 = 24239 and January 2020 gives 24240.
    const DateFields f = fields_of(date);
    return f.year * 12 + f.month - 1;
}

// The cell that shows this date in a grid starting on that Monday, or -1.
int cell_of(Date grid_start, Date date)
{
    // The distance in days is the cell index, as one cell stands for one day. Dates before the
    // start and dates past the last cell both come out as -1, so a caller can't tell the two sides
    // apart.
    const int i = static_cast<int>((date - grid_start).count());
    return i >= 0 && i < grid_cells ? i : -1;
}

// Tests fill the state first, through mark() or directly, and call build() last, because the view
// is computed from the state as it stands at that moment.
class GridTest : public ::testing::Test {
protected:
    // The index has to be -1 rather than 0, since 0 is a valid caller index and would pull the
    // focus to cell 0 in every test that doesn't set it.
    GridTest()
    {
        state.focus_index = -1;  // as every step leaves it: the build chooses
    }

    // Today is passed in and not read from a clock, so the results don't depend on the day the
    // tests run. The anchor in the state is overwritten on each call.
    GridView build(Date anchor, Date today)
    {
        state.anchor_date = anchor;
        return compute_grid(state, today);
    }

    // Writes straight into the slot without checking it, the kind or the slots before it. Tests
    // rely on that to leave a gap, repeat a date, store kinds such as 0 and -1, or fill a slot
    // past the limit.
    void mark(int slot, Date date, MarkKind kind, std::string note = {})
    {
        state.marks.mark_keys[slot] = make_date_key(date);
        state.marks.mark_kinds[slot] = kind;
        state.marks.mark_notes[slot] = std::move(note);
    }

    // GoogleTest builds a new fixture object for each test, so marks and focus settings don't
    // carry over from one test to the next.
    CalendarState state;
};

// --- Where the grid starts -------------------------------------------------------------

struct StartCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // letters and digits without spaces.
    const char* name;
    Date anchor;
    Date start;
};

// Needs no calendar state, because the start follows from the anchor date alone.
class GridStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(GridStart, DependsOnTheAnchorsDayOfMonth)
{
    const StartCase& c = GetParam();
    // Dates are compared as ISO text so that a failure prints two readable dates.
    EXPECT_EQ(iso_text(grid_start_for(c.anchor)), iso_text(c.start));
    // The offset must agree with the start: for 1 August 2019 the start is 15 July, so the offset
    // is 17, which is also the anchor's cell.
    EXPECT_EQ(grid_offset_days(c.anchor), (c.anchor - c.start).count());
}

// Traced for 31 December 2019: 31 mod 7 is 3, 3 December is a Tuesday, the Monday of its week is 2
// December, and two weeks earlier is 18 November.
INSTANTIATE_TEST_SUITE_P(Anchors, GridStart,
                         ::testing::Values(
                             // 1 September 2019 is a Sunday; one day later the grid moves a week on.
                             StartCase{"Sunday15September2019", ymd(2019, 9, 15), ymd(2019, 8, 12)},
                             StartCase{"Monday16September2019", ymd(2019, 9, 16), ymd(2019, 8, 19)},
                             // Day 7 refers back to day 0 of the month; 1 July 2019 is a Monday.
                             StartCase{"Day7July2019", ymd(2019, 7, 7), ymd(2019, 6, 10)},
                             StartCase{"Day8July2019", ymd(2019, 7, 8), ymd(2019, 6, 17)},
                             StartCase{"Day1July2019", ymd(2019, 7, 1), ymd(2019, 6, 17)},
                             StartCase{"Thursday1August2019", ymd(2019, 8, 1), ymd(2019, 7, 15)},
                             StartCase{"Day31December2019", ymd(2019, 12, 31), ymd(2019, 11, 18)},
                             StartCase{"Day29February2020", ymd(2020, 2, 29), ymd(2020, 1, 13)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every anchor over several years, against a start worked out another way: the Monday of
// the week holding day (anchor day mod 7) of the anchor month, day 0 being the last day
// of the month before, two weeks earlier.
TEST(GridStartSweep, IsAlwaysAMondayCoveringFourMonths)
{
    // The first span takes in the leap day of 2020 and two full year ends. The other two touch the
    // earliest and the latest anchors whose grid still fits the range, 1 February 100 and 31
    // October 9999.
    const std::vector<std::pair<Date, Date>> spans = {
        {ymd(2018, 12, 1), ymd(2021, 3, 31)},
        {ymd(100, 2, 1), ymd(100, 4, 30)},
        {ymd(9999, 8, 1), ymd(9999, 10, 31)},
    };
    for (const auto& [first, last] : spans) {
        for (Date anchor = first; anchor <= last; anchor += days{1}) {
            SCOPED_TRACE(iso_text(anchor));
            const DateFields f = fields_of(anchor);
            // Taking the day number off the anchor lands on the day before the 1st, whatever the
            // length of the month before.
            const Date day_zero = anchor - days{f.day};
            const Date reference = day_zero + days{f.day % 7};
            // ISO weekdays run from 1 for Monday to 7 for Sunday, so weekday - 1 is the number of
            // days back to the Monday of that week.
            const Date expected = reference - days{iso_weekday(reference) - 1} - days{14};

            const Date start = grid_start_for(anchor);
            // ASSERT leaves the whole sweep at the first wrong start; with EXPECT one mistake
            // would be reported for hundreds of anchors.
            ASSERT_EQ(iso_text(start), iso_text(expected));
            EXPECT_EQ(iso_weekday(start), 1);
            const int offset = grid_offset_days(anchor);
            // The offset is 14, plus 0 to 6 days back to Monday, plus the whole weeks from the
            // reference day to the anchor, 0 to 28 days. That gives 14 at least and 14 + 6 + 28 =
            // 48 at most.
            EXPECT_GE(offset, 14);
            EXPECT_LE(offset, 48);
            const int first_of_month = cell_of(start, day_zero + days{1});
            // The reference day sits in cells 14 to 20 and is day 0 to 6 of the month. Day 6 on a
            // Monday puts the 1st at 14 - 5 = 9; day 0 on a Sunday puts it at 20 + 1 = 21.
            EXPECT_GE(first_of_month, 9);
            EXPECT_LE(first_of_month, 21);
            // With the 1st in cells 9 to 21, the grid opens less than a full month earlier, so
            // cell 0 lies in the month before.
            EXPECT_EQ(month_number(start), month_number(anchor) - 1);
            // Cell 90 is 69 to 81 days after the 1st. Two months have at most 62 days and three at
            // least 89, so the last cell falls in the second month after the anchor's.
            EXPECT_EQ(month_number(start + days{grid_cells - 1}), month_number(anchor) + 2);
            EXPECT_TRUE(grid_fits_range(anchor));
        }
    }
}

struct RangeCase {
    const char* name;
    Date anchor;
    // Expected answer for the grid as a whole: an anchor inside the range can still give false
    // when some of its cells are not.
    bool fits;
};

class GridFitsRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GridFitsRange, OnlyWhenEveryCellIsInsideTheRange)
{
    EXPECT_EQ(grid_fits_range(GetParam().anchor), GetParam().fits);
}

// The edges follow from the four months shown. An anchor in January 100 needs cells of December
// 99, and one in November 9999 needs cells of January 10000, while February 100 and October 9999
// just fit.
INSTANTIATE_TEST_SUITE_P(Anchors, GridFitsRange,
                         ::testing::Values(RangeCase{"FirstDayOfRange", ymd(100, 1, 1), false},
                                           RangeCase{"LastOfJanuary100", ymd(100, 1, 31), false},
                                           RangeCase{"FirstOfFebruary100", ymd(100, 2, 1), true},
                                           RangeCase{"LastOfOctober9999", ymd(9999, 10, 31), true},
                                           RangeCase{"FirstOfNovember9999", ymd(9999, 11, 1), false},
                                           RangeCase{"LastDayOfRange", ymd(9999, 12, 31), false},
                                           RangeCase{"BeforeRange", ymd(99, 12, 31), false},
                                           RangeCase{"AfterRange", ymd(10000, 1, 1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Displays, letters and bands -------------------------------------------------------

TEST_F(GridTest, FirstAugust2019)
{
    // Anchor and today are the same day here, so cell 17 serves both as the anchor's cell and as
    // today's.
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 8, 1));
    EXPECT_EQ(view.year_text, " 2019");
    EXPECT_EQ(view.month_text, "August");
    EXPECT_EQ(iso_text(view.grid_start), "2019-07-15");
    EXPECT_EQ(iso_text(view.cells[0].date), "2019-07-15");
    // A key is the date written as digits, year * 10000 + month * 100 + day.
    EXPECT_EQ(view.cells[0].key, 20190715);
    EXPECT_EQ(iso_text(view.cells[90].date), "2019-10-13");
    EXPECT_EQ(iso_weekday(view.cells[90].date), 7);
    EXPECT_EQ(view.cells[17].key, 20190801);
    EXPECT_EQ(view.cells[17].caption, " 1");
    // The leading space is a fixed prefix and not padding to a width: two-digit days have it too.
    EXPECT_EQ(view.cells[16].caption, " 31");
    // The band month is the second month after the anchor's, 8 + 2 = 10.
    EXPECT_EQ(view.band_month, 10);
    EXPECT_EQ(view.today_key, 20190801);
    EXPECT_EQ(view.today_index, 17);
    // With no marks and a caller index of -1, the focus falls to today.
    EXPECT_EQ(view.focus_index, 17);
    // Today's colour replaces the green that the anchor month would otherwise give this cell.
    EXPECT_EQ(view.cells[17].back, CellBack::cyan);

    using Letters = std::array<std::string, 6>;
    // Each column holds its abbreviation twice, indexes 0 to 2 for one side of the grid and 3 to 5
    // for the other.
    EXPECT_EQ(view.month_letters[letters_previous], (Letters{"J", "U", "L", "J", "U", "L"}));
    EXPECT_EQ(view.month_letters[letters_anchor], (Letters{"A", "U", "G", "A", "U", "G"}));
    EXPECT_EQ(view.month_letters[letters_next], (Letters{"S", "E", "P", "S", "E", "P"}));
    EXPECT_EQ(view.month_letters[letters_second_next], (Letters{"O", "C", "T", "O", "C", "T"}));

    // No marks are set, so every cell must show the plain look: no picture, 11 points, upright, no
    // tooltip and kind 0. Cell 17 differs in the today flag.
    for (int i = 0; i < grid_cells; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const CellLook& cell = view.cells[i];
        EXPECT_EQ(iso_text(cell.date), iso_text(ymd(2019, 7, 15) + days{i}));
        EXPECT_EQ(cell.key, make_date_key(cell.date));
        EXPECT_EQ(cell.caption, " " + std::to_string(fields_of(cell.date).day));
        EXPECT_EQ(cell.picture, CellPicture::none);
        EXPECT_EQ(cell.font_points, 11);
        EXPECT_FALSE(cell.italic);
        EXPECT_EQ(cell.tooltip, "");
        EXPECT_EQ(cell.mark_kind, 0);
        EXPECT_EQ(cell.is_today, i == 17);
    }
}

struct LettersCase {
    const char* name;
    Date anchor;
    const char* previous;
    const char* anchor_month;
    const char* next;
    const char* second_next;
    int band_month;
};

class MonthLetters : public GridTest, public ::testing::WithParamInterface<LettersCase> {};

TEST_P(MonthLetters, SpellTheFourMonthsOnBothSides)
{
    const LettersCase& c = GetParam();
    // Today lies years outside these grids, so the letters and the band month are shown to depend
    // on the anchor alone.
    const GridView view = build(c.anchor, ymd(2000, 1, 1));
    const std::pair<LetterColumn, const char*> columns[] = {{letters_previous, c.previous},
                                                            {letters_anchor, c.anchor_month},
                                                            {letters_next, c.next},
                                                            {letters_second_next, c.second_next}};
    for (const auto& [column, abbrev] : columns) {
        SCOPED_TRACE(abbrev);
        // The remainder by 3 restarts the abbreviation at index 3: for "AUG" indexes 0 to 5 expect
        // A, U, G, A, U, G.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(view.month_letters[column][i], std::string(1, abbrev[i % 3])) << "index " << i;
    }
    EXPECT_EQ(view.band_month, c.band_month);
    // The band month has to be the same whether it is read from the view or computed from the
    // month number: November, 11, gives 1 and December gives 2, not 13 and 14.
    EXPECT_EQ(band_month_for(fields_of(c.anchor).month), c.band_month);
}

// The November, December and January rows have a year end among their four months, where month
// numbers must wrap from 12 to 1.
INSTANTIATE_TEST_SUITE_P(
    Anchors, MonthLetters,
    ::testing::Values(LettersCase{"August", ymd(2019, 8, 1), "JUL", "AUG", "SEP", "OCT", 10},
                      LettersCase{"October", ymd(2019, 10, 9), "SEP", "OCT", "NOV", "DEC", 12},
                      LettersCase{"November", ymd(2019, 11, 20), "OCT", "NOV", "DEC", "JAN", 1},
                      LettersCase{"December", ymd(2019, 12, 10), "NOV", "DEC", "JAN", "FEB", 2},
                      LettersCase{"January", ymd(2020, 1, 31), "DEC", "JAN", "FEB", "MAR", 3},
                      LettersCase{"February", ymd(2020, 2, 29), "JAN", "FEB", "MAR", "APR", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The four months read white, green, white, green from the top, or the other way round
// when the band flag is set; checked by each cell's month relative to the anchor month.
struct BandCase {
    const char* name;
    Date anchor;
    bool band_flag;
};

class MonthBands : public GridTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(MonthBands, AlternateFromTheMonthBefore)
{
    const BandCase& c = GetParam();
    // Must be set before build(), which chooses the colours from it.
    state.band_flag = c.band_flag;
    // Today is kept off the grid; its cyan cell would otherwise break the pattern checked below.
    const GridView view = build(c.anchor, ymd(1999, 1, 1));
    for (int i = 0; i < grid_cells; ++i) {
        SCOPED_TRACE(iso_text(view.cells[i].date));
        const int from_anchor = month_number(view.cells[i].date) - month_number(c.anchor);
        ASSERT_GE(from_anchor, -1);
        ASSERT_LE(from_anchor, 2);
        // The remainder of -1 by 2 is -1 in C++, not 1, so testing against 0 works for the month
        // before as well. Offsets -1, 0, 1, 2 give white, green, white, green, and comparing with
        // a set flag turns each of them round.
        const bool green = (from_anchor % 2 == 0) != c.band_flag;
        EXPECT_EQ(view.cells[i].back, green ? CellBack::green : CellBack::white);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, MonthBands,
                         ::testing::Values(BandCase{"August", ymd(2019, 8, 1), false},
                                           BandCase{"AugustFlagSet", ymd(2019, 8, 1), true},
                                           BandCase{"November", ymd(2019, 11, 30), false},
                                           BandCase{"NovemberFlagSet", ymd(2019, 11, 30), true},
                                           BandCase{"December", ymd(2019, 12, 1), false},
                                           BandCase{"DecemberFlagSet", ymd(2019, 12, 1), true},
                                           BandCase{"January", ymd(2020, 1, 15), false},
                                           BandCase{"JanuaryFlagSet", ymd(2020, 1, 15), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Today and marks --------------------------------------------------------------------

TEST_F(GridTest, MarkedTodayStaysCyanAndUprightWithItsNote)
{
    // The mark falls on today, where the two looks compete: the note and the kind come through,
    // while the mark's picture, large italics and kept colour don't.
    mark(0, ymd(2019, 8, 1), 2, "Dentist");
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 8, 1));
    const CellLook& today = view.cells[17];
    EXPECT_TRUE(today.is_today);
    EXPECT_EQ(today.back, CellBack::cyan);
    EXPECT_EQ(today.tooltip, "Dentist");
    EXPECT_EQ(today.picture, CellPicture::none);
    EXPECT_EQ(today.font_points, 11);
    EXPECT_FALSE(today.italic);
    EXPECT_EQ(today.mark_kind, 2);
}

struct KindCase {
    const char* name;
    MarkKind kind;
    CellPicture picture;
};

class MarkPicture : public GridTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MarkPicture, ShowsTheKindsPictureInLargeItalics)
{
    // 20 August is 19 days after the 1st in cell 17, hence cell 36.
    mark(0, ymd(2019, 8, 20), GetParam().kind, "note");
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 8, 1));
    const CellLook& cell = view.cells[36];
    ASSERT_EQ(cell.key, 20190820);
    EXPECT_EQ(cell.picture, GetParam().picture);
    EXPECT_EQ(cell.font_points, 20);
    EXPECT_TRUE(cell.italic);
    EXPECT_EQ(cell.tooltip, "note");
    EXPECT_EQ(cell.back, CellBack::keep);  // a marked day keeps whatever colour it had
    // The stored kind is passed on unchanged, even where the picture falls back to another kind's.
    EXPECT_EQ(cell.mark_kind, GetParam().kind);
    EXPECT_EQ(view.cells[35].back, CellBack::green);  // its neighbours are coloured as usual
    EXPECT_EQ(view.cells[37].back, CellBack::green);
}

// Kinds other than 1 and 2 show the third picture, including 0, 4 and -1. That a mark of kind 0 is
// shown also proves that a slot counts as used by its key, not its kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MarkPicture,
    ::testing::Values(KindCase{"Kind1", 1, CellPicture::kind1}, KindCase{"Kind2", 2, CellPicture::kind2},
                      KindCase{"Kind3", 3, CellPicture::kind3}, KindCase{"Kind0", 0, CellPicture::kind3},
                      KindCase{"Kind4", 4, CellPicture::kind3}, KindCase{"KindMinus1", -1, CellPicture::kind3}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 1 is left free, so slot 2 is not reached although it holds a complete mark for a day on the
// grid.
TEST_F(GridTest, FreeSlotEndsTheScan)
{
    mark(0, ymd(2019, 8, 5), 1);
    mark(2, ymd(2019, 8, 6), 1, "after the gap");
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 8, 1));
    EXPECT_EQ(view.cells[21].picture, CellPicture::kind1);
    const CellLook& hidden = view.cells[22];
    ASSERT_EQ(hidden.key, 20190806);
    EXPECT_EQ(hidden.picture, CellPicture::none);
    EXPECT_EQ(hidden.tooltip, "");
    EXPECT_EQ(hidden.back, CellBack::green);
}

TEST_F(GridTest, RepeatedKeyShowsTheLowerSlot)
{
    mark(0, ymd(2019, 8, 5), 1, "first");
    mark(1, ymd(2019, 8, 5), 3, "second");
    // Copied, not bound as a reference into the view, because the view is a temporary that is gone
    // after this statement.
    const CellLook cell = build(ymd(2019, 8, 1), ymd(2019, 8, 1)).cells[21];
    EXPECT_EQ(cell.picture, CellPicture::kind1);
    EXPECT_EQ(cell.tooltip, "first");
    EXPECT_EQ(cell.mark_kind, 1);
}

TEST_F(GridTest, LongNoteShowsItsBeginningWhileTheTableKeepsItWhole)
{
    const std::string note(3 * note_shown_code_points, 'n');
    mark(0, ymd(2019, 8, 5), 1, note);
    const CellLook cell = build(ymd(2019, 8, 1), ymd(2019, 8, 1)).cells[21];
    // The ellipsis is added after the full number of shown code points and doesn't take the place
    // of one of them. The note is plain ASCII, so here bytes and code points count alike.
    EXPECT_EQ(cell.tooltip, std::string(note_shown_code_points, 'n') + "\xE2\x80\xA6");
    EXPECT_EQ(state.marks.mark_notes[0], note);
}

TEST_F(GridTest, ScanReachesSlot99ButNotSlot100)
{
    // Slots 0 to 98 have to be occupied, as a free slot would end the scan before it came to slot
    // 99.
    for (int slot = 0; slot < max_marks; ++slot)
        mark(slot, ymd(2001, 1, 1) + days{slot}, 1);  // all far outside the grid
    mark(99, ymd(2019, 8, 5), 2, "slot 99");
    // This slot is one past the last that counts: the arrays have room for it, but the scan must
    // stop before it.
    mark(100, ymd(2019, 8, 6), 1, "slot 100");
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 8, 1));
    EXPECT_EQ(view.cells[21].picture, CellPicture::kind2);
    EXPECT_EQ(view.cells[21].tooltip, "slot 99");
    EXPECT_EQ(view.cells[22].picture, CellPicture::none);
    EXPECT_EQ(view.cells[22].tooltip, "");
}

TEST_F(GridTest, TodayOutsideTheGrid)
{
    // 14 October is the day right after cell 90, the nearest miss. Today's key is still reported,
    // with index -1.
    const GridView view = build(ymd(2019, 8, 1), ymd(2019, 10, 14));
    EXPECT_EQ(view.today_key, 20191014);
    EXPECT_EQ(view.today_index, -1);
    for (const CellLook& cell : view.cells) {
        EXPECT_FALSE(cell.is_today);
        EXPECT_NE(cell.back, CellBack::cyan);
    }
}

// --- The focused cell -------------------------------------------------------------------

struct FocusCase {
    const char* name;
    Date today;
    DateKey focus_key;
    int caller_index;
    // Slot order is not grid order: marks on 2 September, 20 August and 1 October must give 20
    // August, the earliest cell and not the lowest slot.
    std::vector<Date> marks;  // in slot order
    Date focused;
};

class FocusChoice : public GridTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusChoice, FollowsThePrecedence)
{
    const FocusCase& c = GetParam();
    for (std::size_t slot = 0; slot < c.marks.size(); ++slot)
        mark(static_cast<int>(slot), c.marks[slot], 1);
    state.focus_key = c.focus_key;
    // Replaces the fixture's -1, so a row that wants no caller index has to say -1 itself.
    state.focus_index = c.caller_index;
    const GridView view = build(ymd(2019, 8, 1), c.today);
    // These two have to be ASSERTs: the index is used on the cells below, and a bad one would read
    // outside them.
    ASSERT_GE(view.focus_index, 0);
    ASSERT_LT(view.focus_index, grid_cells);
    EXPECT_EQ(iso_text(view.cells[view.focus_index].date), iso_text(c.focused));
}

// Anchor 1 August 2019: cell 0 is 15 July, cell 3 is 18 July, cell 90 is 13 October.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusChoice,
    ::testing::Values(
        FocusCase{"FocusKeyBeatsCallerIndexAndMarks",
                  ymd(2019, 8, 1),
                  20190905,
                  3,
                  {ymd(2019, 8, 20)},
                  ymd(2019, 9, 5)},
        FocusCase{"FocusKeyOnCell0", ymd(2019, 8, 1), 20190715, 3, {}, ymd(2019, 7, 15)},
        FocusCase{"FocusKeyOnCell90", ymd(2019, 8, 1), 20191013, -1, {ymd(2019, 8, 20)}, ymd(2019, 10, 13)},
        FocusCase{"FocusKeyOutsideGridGivesWayToCallerIndex",
                  ymd(2019, 8, 1),
                  20200101,
                  3,
                  {ymd(2019, 8, 20)},
                  ymd(2019, 7, 18)},
        FocusCase{"CallerIndexBeatsMarks", ymd(2019, 8, 1), no_date_key, 3, {ymd(2019, 8, 20)}, ymd(2019, 7, 18)},
        FocusCase{"CallerIndexZeroIsAnIndex",
                  ymd(2019, 8, 1),
                  no_date_key,
                  0,
                  {ymd(2019, 8, 20)},
                  ymd(2019, 7, 15)},
        FocusCase{"FirstMarkedCellInGridOrder",
                  ymd(2019, 8, 1),
                  no_date_key,
                  -1,
                  {ymd(2019, 9, 2), ymd(2019, 8, 20), ymd(2019, 10, 1)},
                  ymd(2019, 8, 20)},
        FocusCase{"MarkedTodayIsNotTheFirstMarkedCell",
                  ymd(2019, 8, 1),
                  no_date_key,
                  -1,
                  {ymd(2019, 8, 1), ymd(2019, 9, 2)},
                  ymd(2019, 9, 2)},
        FocusCase{"MarksOutsideGridGiveWayToToday",
                  ymd(2019, 8, 1),
                  no_date_key,
                  -1,
                  {ymd(2019, 12, 24)},
                  ymd(2019, 8, 1)},
        FocusCase{"OnlyTodayMarkedGivesToday",
                  ymd(2019, 8, 1),
                  no_date_key,
                  -1,
                  {ymd(2019, 8, 1)},
                  ymd(2019, 8, 1)},
        FocusCase{"TodayOutsideGridGivesFirstMarkedCell",
                  ymd(2020, 1, 1),
                  no_date_key,
                  -1,
                  {ymd(2019, 9, 2)},
                  ymd(2019, 9, 2)},
        FocusCase{"NothingElseGivesCell0", ymd(2020, 1, 1), no_date_key, -1, {}, ymd(2019, 7, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
