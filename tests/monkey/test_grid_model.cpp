// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's grid model against worked examples of the calendar's rules, so that the
// monkey's grid check stands on a model that is itself checked.
#include "tests/monkey/grid_model.h"

#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tolve::testing {
namespace {

using test::iso_text;
using test::ymd;
using test::PrintTo;

// Feeds an anchor, a band flag, today and a table of marks to the model's functions and compares
// what they return with dates, colours and texts written out in full. Each parameterised suite
// runs one body over a list of cases: where the grid starts, what one cell shows, whether the grid
// fits the dates, and where a step takes the anchor. Two plain tests cover the captions and month
// letters. The tests share no state, and a case's name must be unique in its suite.
struct StartCase {
    const char* name;
    Date anchor;
    Date start;
};

class GridModelStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(GridModelStart, StartsOnTheMondayTheAnchorsDayCallsFor)
{
    const StartCase& c = GetParam();
    const ModelGrid grid = model_grid(c.anchor, false, ymd(2019, 8, 1), MarkTable{});
    EXPECT_EQ(iso_text(grid.start), iso_text(c.start));
    // Twelve weeks and six days on, so a grid that starts right but loses a day on the way fails
    // here: 15 July 2019 leads to 13 October.
    EXPECT_EQ(iso_text(grid.cells[90].date), iso_text(c.start + std::chrono::days{90}));
}

// In these rows the start is the Monday of the anchor's week less two weeks for the 1st, three for
// the 7th and 8th, and four for the 15th and 16th. So 15 September, a Sunday, goes back to 9
// September and then to 12 August, while 16 September, a Monday, gives 19 August.
INSTANTIATE_TEST_SUITE_P(
    Anchors, GridModelStart,
    ::testing::Values(StartCase{"FifteenthOfSeptember2019", ymd(2019, 9, 15), ymd(2019, 8, 12)},
                      StartCase{"SixteenthOfSeptember2019", ymd(2019, 9, 16), ymd(2019, 8, 19)},
                      StartCase{"SeventhTakesTheDayBeforeTheFirst", ymd(2019, 7, 7), ymd(2019, 6, 10)},
                      StartCase{"EighthOfJuly2019", ymd(2019, 7, 8), ymd(2019, 6, 17)},
                      StartCase{"FirstOfJuly2019", ymd(2019, 7, 1), ymd(2019, 6, 17)},
                      StartCase{"FirstOfAugust2019", ymd(2019, 8, 1), ymd(2019, 7, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

struct Mark {
    Date day;
    MarkKind kind;  // 0: a free slot
    const char* note;
};

MarkTable table_of(const std::vector<Mark>& marks)
{
    MarkTable table;
    for (std::size_t s = 0; s < marks.size(); ++s) {
        const auto& [day, kind, note] = marks[s];
        // The slot still counts though nothing is written to it, which leaves a gap between the
        // marks around it.
        if (kind == 0)
            continue;
        const std::chrono::year_month_day d{day};
        // The date's decimal digits: 5 August 2019 gives 2019 * 10000 + 8 * 100 + 5 = 20190805.
        table.mark_keys[s] = static_cast<int>(d.year()) * 10000 +
                             static_cast<int>(static_cast<unsigned>(d.month())) * 100 +
                             static_cast<int>(static_cast<unsigned>(d.day()));
        table.mark_kinds[s] = kind;
        table.mark_notes[s] = note;
    }
    return table;
}

// One cell of the grid around 1 August 2019, today being 1 August 2019 unless said otherwise.
struct CellCase {
    const char* name;
    bool bands_flipped;
    std::vector<Mark> marks;
    Date day;  // the cell looked at
    ModelBack back;
    ModelPicture picture;
    const char* note;
    Date today = ymd(2019, 8, 1);
};

class GridModelCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(GridModelCell, ShowsWhatTheDayCallsFor)
{
    const CellCase& c = GetParam();
    const ModelGrid grid = model_grid(ymd(2019, 8, 1), c.bands_flipped, c.today, table_of(c.marks));
    // Cells are one day apart, so the distance from the start is the index: 5 August less 15 July
    // is 21.
    const int index = static_cast<int>((c.day - grid.start).count());
    ASSERT_TRUE(index >= 0 && index < model_cells) << iso_text(c.day);
    const ModelCell& cell = grid.cells[index];
    EXPECT_EQ(cell.back, c.back);
    EXPECT_EQ(cell.picture, c.picture);
    EXPECT_EQ(cell.note, c.note);
    // Size and slant follow the picture and not the mark, so a marked today, which has no picture,
    // keeps the small upright type.
    const bool big = c.picture != ModelPicture::none;
    EXPECT_EQ(cell.font_points, big ? 20 : 11);
    EXPECT_EQ(cell.italic, big);
}

// The months alternate from the anchor's green: July and September are white, October is green
// again. Today's cyan wins over a mark, whose note still shows; on other days a mark gives the
// picture and leaves the back as kept. Slots count from the lowest, so a mark behind a free slot
// is not seen, and of two marks on one day the first, of kind 3, wins.
INSTANTIATE_TEST_SUITE_P(
    AroundAugust2019, GridModelCell,
    ::testing::Values(
        CellCase{"MonthBeforeWhite", false, {}, ymd(2019, 7, 20), ModelBack::white, ModelPicture::none, ""},
        CellCase{"AnchorMonthGreen", false, {}, ymd(2019, 8, 2), ModelBack::green, ModelPicture::none, ""},
        CellCase{"MonthAfterWhite", false, {}, ymd(2019, 9, 30), ModelBack::white, ModelPicture::none, ""},
        CellCase{"SecondMonthAfterGreen", false, {}, ymd(2019, 10, 13), ModelBack::green, ModelPicture::none, ""},
        CellCase{"FlippedMonthBeforeGreen", true, {}, ymd(2019, 7, 20), ModelBack::green, ModelPicture::none, ""},
        CellCase{"FlippedAnchorMonthWhite", true, {}, ymd(2019, 8, 2), ModelBack::white, ModelPicture::none, ""},
        CellCase{"TodayCyan", false, {}, ymd(2019, 8, 1), ModelBack::cyan, ModelPicture::none, ""},
        CellCase{"TodayMarkedStaysCyanWithItsNote",
                 false,
                 {{ymd(2019, 8, 1), 2, "Dentist"}},
                 ymd(2019, 8, 1),
                 ModelBack::cyan,
                 ModelPicture::none,
                 "Dentist"},
        CellCase{"KindOneKeepsItsColour",
                 false,
                 {{ymd(2019, 8, 5), 1, ""}},
                 ymd(2019, 8, 5),
                 ModelBack::kept,
                 ModelPicture::kind1,
                 ""},
        CellCase{"KindTwo",
                 false,
                 {{ymd(2019, 8, 5), 2, "x"}},
                 ymd(2019, 8, 5),
                 ModelBack::kept,
                 ModelPicture::kind2,
                 "x"},
        CellCase{"AnyOtherKindShowsTheThirdPicture",
                 false,
                 {{ymd(2019, 8, 5), 7, ""}},
                 ymd(2019, 8, 5),
                 ModelBack::kept,
                 ModelPicture::kind3,
                 ""},
        CellCase{"AFreeSlotEndsTheMarks",
                 false,
                 {{ymd(2019, 8, 6), 1, ""}, {Date{}, 0, ""}, {ymd(2019, 8, 5), 1, ""}},
                 ymd(2019, 8, 5),
                 ModelBack::green,
                 ModelPicture::none,
                 ""},
        CellCase{"TheLowerOfTwoSlotsCounts",
                 false,
                 {{ymd(2019, 8, 5), 3, "first"}, {ymd(2019, 8, 5), 1, "second"}},
                 ymd(2019, 8, 5),
                 ModelBack::kept,
                 ModelPicture::kind3,
                 "first"},
        CellCase{"TodayOffTheGridLeavesEveryDayItsBand",
                 false,
                 {},
                 ymd(2019, 8, 1),
                 ModelBack::green,
                 ModelPicture::none,
                 "",
                 ymd(2020, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// From 15 July to 1 August is 17 days, hence cell 17. The letters run in the order anchor month,
// next, previous, second after, not by date.
TEST(GridModel, AnchorInAugust2019)
{
    const ModelGrid grid = model_grid(ymd(2019, 8, 1), false, ymd(2019, 8, 1), MarkTable{});
    EXPECT_EQ(grid.today_cell, 17);
    EXPECT_EQ(grid.cells[17].caption, " 1");
    EXPECT_EQ(grid.year_text, " 2019");
    EXPECT_EQ(grid.month_text, "August");
    // The outer parentheses keep the commas of the array type and its list from splitting the
    // macro's arguments.
    EXPECT_EQ(grid.letters, (std::array<std::string, model_letter_months>{"AUG", "SEP", "JUL", "OCT"}));
}

// The order of the letters holds over New Year: December is followed by January, and January has
// December as its previous month.
TEST(GridModel, LettersAcrossTheYearsEnd)
{
    EXPECT_EQ(model_grid(ymd(2019, 12, 10), false, ymd(2019, 8, 1), MarkTable{}).letters,
              (std::array<std::string, model_letter_months>{"DEC", "JAN", "NOV", "FEB"}));
    EXPECT_EQ(model_grid(ymd(2020, 1, 10), false, ymd(2019, 8, 1), MarkTable{}).letters,
              (std::array<std::string, model_letter_months>{"JAN", "FEB", "DEC", "MAR"}));
}

struct RangeCase {
    const char* name;
    Date anchor;
    bool fits;
};

class GridModelRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GridModelRange, KnowsWhetherTheGridFitsTheDates)
{
    EXPECT_EQ(model_grid_range_fault(GetParam().anchor).empty(), GetParam().fits);
}

// The dates run from the year 100 to 9999. An anchor of 20 January 100 would need a start in
// December 99, while 15 February reaches back no further than January 100. From 1 November 9999
// the last cell would fall in January 10000; from 1 October it falls in December 9999.
INSTANTIATE_TEST_SUITE_P(Ends, GridModelRange,
                         ::testing::Values(RangeCase{"JanuaryOfTheYear100", ymd(100, 1, 20), false},
                                           RangeCase{"FebruaryOfTheYear100", ymd(100, 2, 15), true},
                                           RangeCase{"October9999", ymd(9999, 10, 1), true},
                                           RangeCase{"November9999", ymd(9999, 11, 1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    Date anchor;
    int months;
    std::optional<Date> moves_to;  // nothing: the step is refused
};

class GridModelStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GridModelStep, MovesTheAnchorOrRefuses)
{
    const StepCase& c = GetParam();
    const std::optional<Date> next = model_stepped_anchor(c.anchor, c.months);
    // Both sides become text, so a refusal and a date can be compared in one check.
    EXPECT_EQ(next ? iso_text(*next) : "refused", c.moves_to ? iso_text(*c.moves_to) : "refused");
}

// The day is cut to the length of the month reached and stays cut: 31 January gives 28 February,
// or 29 in 2020, and 28 February then gives 28 March. A step is also refused where the new anchor
// is a valid date but its grid does not fit, as with 1 November 9999.
INSTANTIATE_TEST_SUITE_P(
    Steps, GridModelStep,
    ::testing::Values(StepCase{"MonthAfterThe31stOfJanuary", ymd(2019, 1, 31), 1, ymd(2019, 2, 28)},
                      StepCase{"MonthAfterThe31stOfJanuaryInALeapYear", ymd(2020, 1, 31), 1, ymd(2020, 2, 29)},
                      StepCase{"TheDayIsNotRestored", ymd(2019, 2, 28), 1, ymd(2019, 3, 28)},
                      StepCase{"MonthBeforeJanuary", ymd(2019, 1, 15), -1, ymd(2018, 12, 15)},
                      StepCase{"YearAfterALeapDay", ymd(2020, 2, 29), 12, ymd(2021, 2, 28)},
                      StepCase{"YearBeforeALeapDay", ymd(2020, 2, 29), -12, ymd(2019, 2, 28)},
                      StepCase{"IntoNovember9999IsRefused", ymd(9999, 10, 1), 1, std::nullopt},
                      StepCase{"PastTheYear9999IsRefused", ymd(9999, 5, 1), 12, std::nullopt},
                      StepCase{"IntoJanuaryOfTheYear100IsRefused", ymd(100, 2, 15), -1, std::nullopt},
                      StepCase{"IntoTheYear99IsRefused", ymd(100, 6, 1), -12, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve::testing
