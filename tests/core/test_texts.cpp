// SPDX-License-Identifier: GPL-3.0-or-later
// The small texts: numbers as the displays show them, and dates as captions and list rows.

#include "core/texts.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

struct NumberCase {
    const char* name;
    int value;
    const char* text;
};

class DecimalText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DecimalText, LeadingBlankUnlessNegative)
{
    EXPECT_EQ(decimal_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DecimalText,
                         ::testing::Values(NumberCase{"Zero", 0, " 0"}, NumberCase{"Seven", 7, " 7"},
                                           NumberCase{"MinusThree", -3, "-3"}, NumberCase{"Year", 2019, " 2019"},
                                           NumberCase{"Hundred", 100, " 100"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateTextCase {
    const char* name;
    Date date;
    const char* text;
};

class CaptionText : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(CaptionText, BlankDayMonthYear)
{
    EXPECT_EQ(caption_text(GetParam().date), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Dates, CaptionText,
                         ::testing::Values(DateTextCase{"OneDigitDay", ymd(2019, 1, 5), " 5-Jan-2019"},
                                           DateTextCase{"MonthNotInCapitals", ymd(2024, 3, 1), " 1-Mar-2024"},
                                           DateTextCase{"TwoDigitDay", ymd(2021, 3, 15), " 15-Mar-2021"},
                                           DateTextCase{"December", ymd(2019, 12, 31), " 31-Dec-2019"},
                                           DateTextCase{"ThreeDigitYear", ymd(100, 1, 1), " 1-Jan-100"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyTextCase {
    const char* name;
    DateKey key;
    const char* list_text;
};

class KeyTexts : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyTexts, ListRowDate)
{
    const KeyTextCase& c = GetParam();
    EXPECT_EQ(list_date_text(c.key), c.list_text);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTexts,
                         ::testing::Values(KeyTextCase{"OneDigitDay", 20190805, " 5-Aug-2019"},
                                           KeyTextCase{"TwoDigitDay", 20190825, "25-Aug-2019"},
                                           KeyTextCase{"TwoDigitMonth", 20191231, "31-Dec-2019"},
                                           KeyTextCase{"January", 20200101, " 1-Jan-2020"},
                                           KeyTextCase{"ThreeDigitYear", 1000101, "  1-Jan-100"},
                                           // Only a hand-edited file holds keys like these; the row must still
                                           // come out without reaching outside the month table.
                                           KeyTextCase{"MonthZero", 20190005, "  5-0-2019"},
                                           KeyTextCase{"Month13", 20191305, "  5-13-2019"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TitleCaseAbbrev, FirstLetterUpperRestLower)
{
    EXPECT_EQ(title_case_abbrev("JAN"), "Jan");
    EXPECT_EQ(title_case_abbrev("sEP"), "Sep");
    EXPECT_EQ(title_case_abbrev(""), "");
}

}  // namespace
}  // namespace tolve
