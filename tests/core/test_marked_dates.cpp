// SPDX-License-Identifier: GPL-3.0-or-later
// The marked-dates list: which marks it shows in which order, what its rows read, and
// where a chosen row moves the grid.

#include "core/grid.h"
#include "core/marked_dates.h"
#include "core/note_text.h"
#include "core/texts.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

// Checks how a table of marked days becomes a list and how a chosen entry becomes a position for
// the calendar grid. Tables of cases feed the ordering, row text and simple anchor tests, so a new
// case there needs a new entry and no new test body. The anchor tests near the two ends of the
// date range compare jump_anchor with the grid functions themselves: grid_fits_range decides which
// anchors are allowed and grid_start_for tells which days such an anchor shows.
struct Mark {
    int slot;
    DateKey key;
};

struct OrderCase {
    const char* name;
    std::vector<Mark> marks;
    // Slot numbers, not dates, so two marks on the same day can still be told apart.
    std::vector<int> expected_slots;
};

class MarkedDatesOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MarkedDatesOrder, ListsEveryUsedSlotOnceInDateOrder)
{
    MarkTable table;
    for (const Mark& m : GetParam().marks) {
        table.mark_keys[m.slot] = m.key;
        // The same kind goes into each filled slot, so the order under test can come from the keys
        // and slot numbers alone.
        table.mark_kinds[m.slot] = 1;
    }
    EXPECT_EQ(marked_dates_order(table), GetParam().expected_slots);
}

// Keys read as year, month, day in decimal, so 20190110 sorts before 20190805 and slot 1 comes
// before slot 0. Slot 100 can be written in the table but must stay out of the list, though its
// key is the earliest of the three. The lambda supplies test names, which GoogleTest requires to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, MarkedDatesOrder,
    ::testing::Values(
        OrderCase{"Empty", {}, {}},
        OrderCase{"LaterDateMadeFirstListsSecond", {{0, 20190805}, {1, 20190110}}, {1, 0}},
        OrderCase{"ShuffledAcrossYears",
                  {{0, 20200301}, {1, 20181231}, {2, 20190101}, {3, 20191130}},
                  {1, 2, 3, 0}},
        // A hand-edited file can hold a day twice; neither row may hide the other.
        OrderCase{"SameDayTwiceListsBothLowerSlotFirst", {{0, 20190805}, {1, 20190101}, {2, 20190805}}, {1, 0, 2}},
        OrderCase{"MarksAfterAFreeSlotStillListed", {{0, 20190805}, {4, 20190101}}, {4, 0}},
        OrderCase{"FullTableEndsAtSlot99", {{0, 20190805}, {99, 20190804}, {100, 20190803}}, {99, 0}},
        OrderCase{"NegativeKeyIsNoMark", {{0, 20190805}, {1, -20190101}}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    DateKey key;
    std::string note;
    std::string expected;
};

class MarkedDatesRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(MarkedDatesRow, DateRightAlignedThenFourSpacesThenNote)
{
    EXPECT_EQ(list_row_text(GetParam().key, GetParam().note), GetParam().expected);
}

// The date fills eleven columns: "25-Aug-2019" needs no padding, while " 5-Aug-2019" and "
// 31-Dec-123" get one space in front. The four spaces stay even when the note is empty. Some
// expected strings are split before "b" or "c" because these letters are hex digits and would
// otherwise be read as part of the \xB5 escape.
INSTANTIATE_TEST_SUITE_P(
    Rows, MarkedDatesRow,
    ::testing::Values(
        RowCase{"OneDigitDayWithNote", 20190805, "Dentist", " 5-Aug-2019    Dentist"},
        RowCase{"TwoDigitDayWithoutNote", 20190825, "", "25-Aug-2019    "},
        RowCase{"DecemberOfAThreeDigitYear", 1231231, "x", " 31-Dec-123    x"},
        RowCase{"NoteKeepsItsUtf8", 20190101, "Zahnarzt \xE2\x80\x93 M\xC3\xBCller",
                " 1-Jan-2019    Zahnarzt \xE2\x80\x93 M\xC3\xBCller"},
        // A row is one line; each line break shows as an arrow.
        RowCase{"CrLfBreak", 20190805, "Line one\r\nLine two", " 5-Aug-2019    Line one\xE2\x86\xB5Line two"},
        RowCase{"LoneBreaksAndOneAtTheEnd", 20190805, "a\nb\rc\r\n",
                " 5-Aug-2019    a\xE2\x86\xB5"
                "b\xE2\x86\xB5"
                "c\xE2\x86\xB5"},
        RowCase{"TwoBreaksInARow", 20190805, "a\r\n\r\nb",
                " 5-Aug-2019    a\xE2\x86\xB5\xE2\x86\xB5"
                "b"},
        RowCase{"MarkupStaysText", 20190805, "<b>Bold</b> & <i>it</i>", " 5-Aug-2019    <b>Bold</b> & <i>it</i>"},
        RowCase{"LongNoteShowsItsBeginning", 20190805, std::string(5000, 'x'),
                " 5-Aug-2019    " + std::string(note_shown_code_points, 'x') + "\xE2\x80\xA6"}),
    [](const auto& info) { return std::string(info.param.name); });

// A chosen row moves the grid to exactly the day of its key, whatever the machine's date order.
TEST(MarkedDatesKey, NamesExactlyItsDay)
{
    // Day and month are both below 13, so swapping them would still give a real date, 8 May, and
    // the comparison would catch it.
    EXPECT_EQ(date_of_key(20190805), ymd(2019, 8, 5));
}

struct AnchorCase {
    const char* name;
    Date day;
};

class MarkedDatesAnchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(MarkedDatesAnchor, ADayWhoseGridFitsIsItsOwnAnchor)
{
    // jump_anchor returns an optional; an empty one compares unequal to a date, so a refusal fails
    // here too.
    EXPECT_EQ(jump_anchor(GetParam().day), GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(Days, MarkedDatesAnchor,
                         ::testing::Values(AnchorCase{"MonthsAway", ymd(2020, 3, 14)},
                                           AnchorCase{"FebruaryOfTheYear100", ymd(100, 2, 1)},
                                           AnchorCase{"OctoberOf9999", ymd(9999, 10, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkedDatesAnchorAtTheRangeEdge, MovesTheGridAsNearAsTheRangeAllows)
{
    using std::chrono::days;
    const struct {
        Date day;
        int direction;  // where the nearest fitting anchor lies
    } cases[] = {{ymd(100, 1, 1), +1}, {ymd(100, 1, 31), +1}, {ymd(9999, 12, 31), -1}, {ymd(9999, 11, 15), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(test::iso_text(c.day));
        const std::optional<Date> anchor = jump_anchor(c.day);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_TRUE(grid_fits_range(*anchor));
        // The sign of the distance gives the side: from 31 January 100 the anchor moves forward to
        // 1 February, which is +1.
        EXPECT_EQ((*anchor - c.day).count() > 0 ? 1 : -1, c.direction);
        // Nearest: the day one step back towards the mark no longer fits.
        EXPECT_FALSE(grid_fits_range(*anchor - days{c.direction}));
    }
}

TEST(MarkedDatesAnchorAtTheRangeEdge, ShowsTheDayWheneverSomeGridInsideTheRangeCan)
{
    // 12 January of the year 100 is on the grid around 7 February, yet the nearest anchor
    // that fits, 1 February, starts its grid on 18 January.
    using std::chrono::days;
    const auto shows = [](Date anchor, Date day) {
        const Date start = grid_start_for(anchor);
        return grid_fits_range(anchor) && start <= day && day < start + days{grid_cells};
    };
    // The second start lies 119 days before the end, so i = 119 reaches 31 December 9999 itself.
    for (const Date edge : {ymd(100, 1, 1), ymd(9999, 12, 31) - days{119}}) {
        for (int i = 0; i < 120; ++i) {
            const Date day = edge + days{i};
            // Searches by brute force for an anchor that can show the day, independently of
            // jump_anchor. The range check comes first, so grid_start_for is not asked about dates
            // outside the range.
            bool some_grid_shows = false;
            for (int k = -120; k <= 120 && !some_grid_shows; ++k)
                some_grid_shows = in_supported_range(day + days{k}) && shows(day + days{k}, day);
            // Days such as 1 January 100 are on no allowed grid, so there is nothing to demand of
            // them here.
            if (!some_grid_shows)
                continue;
            SCOPED_TRACE(test::iso_text(day));
            const std::optional<Date> anchor = jump_anchor(day);
            ASSERT_TRUE(anchor.has_value());
            EXPECT_TRUE(shows(*anchor, day)) << "the grid around " << test::iso_text(*anchor);
        }
    }
}

TEST(MarkedDatesAnchorAtTheRangeEdge, NothingForADayOutsideTheRange)
{
    // These are the days directly beyond each end. In-range days that no grid can show, such as 1
    // January 100, still get an anchor.
    EXPECT_FALSE(jump_anchor(ymd(99, 12, 31)).has_value());
    EXPECT_FALSE(jump_anchor(ymd(10000, 1, 1)).has_value());
}

}  // namespace
}  // namespace tolve
