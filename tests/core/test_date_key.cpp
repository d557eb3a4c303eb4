// SPDX-License-Identifier: GPL-3.0-or-later
// Date keys: the integer that names a day, its fields, and the dates it may name.

#include "core/date_key.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using test::iso_text;
using test::ymd;

// The key and the fields are written out by hand for each date, so the conversions are checked
// against fixed values and not only against each other.
struct KeyCase {
    const char* name;
    Date date;
    // Year × 10000 + month × 100 + day: 1 August 2019 is 20190801.
    DateKey key;
    DateFields fields;
};

class DateKeyOfDate : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DateKeyOfDate, KeySplitAndBackAgree)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(make_date_key(c.date), c.key);
    // The overload taking separate fields must agree with the one taking a date.
    EXPECT_EQ(make_date_key(c.fields.year, c.fields.month, c.fields.day), c.key);

    const DateFields f = split_date_key(c.key);
    EXPECT_EQ(f.year, c.fields.year);
    EXPECT_EQ(f.month, c.fields.month);
    EXPECT_EQ(f.day, c.fields.day);

    const std::optional<Date> back = date_of_key(c.key);
    // Stops here when no date came back, since the next line reads the value.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(iso_text(*back), iso_text(c.date));
}

// Covers both ends of the range, a seven-digit key (year 100 gives 1000101), and leap days,
// including that of 2000, a century year divisible by 400.
INSTANTIATE_TEST_SUITE_P(Keys, DateKeyOfDate,
                         ::testing::Values(KeyCase{"FirstAugust2019", ymd(2019, 8, 1), 20190801, {2019, 8, 1}},
                                           KeyCase{"LastDayOfRange", ymd(9999, 12, 31), 99991231, {9999, 12, 31}},
                                           KeyCase{"FirstDayOfRange", ymd(100, 1, 1), 1000101, {100, 1, 1}},
                                           KeyCase{"LastDayOfYear999", ymd(999, 12, 31), 9991231, {999, 12, 31}},
                                           KeyCase{"LeapDay2020", ymd(2020, 2, 29), 20200229, {2020, 2, 29}},
                                           KeyCase{"LeapDay2000", ymd(2000, 2, 29), 20000229, {2000, 2, 29}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sorting marks by key must sort them by date, also where the key gains a digit.
TEST(DateKeyOrder, FollowsDateOrderAcrossYearEnds)
{
    EXPECT_LT(make_date_key(ymd(2018, 12, 31)), make_date_key(ymd(2019, 1, 1)));

    const std::vector<std::pair<Date, Date>> spans = {
        {ymd(2018, 11, 1), ymd(2019, 3, 31)},  // a year end and a short February
        {ymd(999, 12, 1), ymd(1000, 1, 31)},   // seven-digit keys become eight-digit keys
        {ymd(100, 1, 1), ymd(100, 3, 1)},
        {ymd(9999, 11, 1), ymd(9999, 12, 31)},
    };
    for (const auto& [first, last] : spans) {
        // Stops before the last day because each round also makes the key of the following day;
        // the final comparison in the last span is 30 with 31 December 9999.
        for (Date d = first; d < last; d += std::chrono::days{1}) {
            SCOPED_TRACE(iso_text(d));
            EXPECT_LT(make_date_key(d), make_date_key(d + std::chrono::days{1}));
        }
    }
}

struct BadKeyCase {
    const char* name;
    DateKey key;
};

// Keys that must be refused rather than rolled over to a neighbouring date, as 30 February might
// become 1 March.
class DateOfImpossibleKey : public ::testing::TestWithParam<BadKeyCase> {};

TEST_P(DateOfImpossibleKey, NamesNoDate)
{
    EXPECT_FALSE(date_of_key(GetParam().key).has_value());
}

// Each key breaks one rule where possible: 991231 is year 99, just below the range, and 100000101
// is year 10000, just above it. The largest key splits into year 214748, month 36, day 47.
INSTANTIATE_TEST_SUITE_P(
    Keys, DateOfImpossibleKey,
    ::testing::Values(BadKeyCase{"NoDate", no_date_key}, BadKeyCase{"Negative", -20190801},
                      BadKeyCase{"DayZero", 20190800}, BadKeyCase{"Day32", 20190832},
                      BadKeyCase{"MonthZero", 20190001}, BadKeyCase{"Month13", 20191301},
                      BadKeyCase{"ThirtiethFebruary", 20200230}, BadKeyCase{"LeapDayInCommonYear", 20190229},
                      BadKeyCase{"LeapDayInCentury2100", 21000229}, BadKeyCase{"ThirtyFirstApril", 20190431},
                      BadKeyCase{"YearBeforeRange", 991231}, BadKeyCase{"YearAfterRange", 100000101},
                      // 67555 is 2019 plus 65536: a year held in 16 bits would wrap to 2019.
                      BadKeyCase{"YearThatWrapsInto2019", 675550801}, BadKeyCase{"LargestKey", 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the impossible keys: a check that is too strict would refuse one of these 366
// days. The loop includes 31 December.
TEST(DateOfKey, AcceptsEveryDayOfALeapYear)
{
    for (Date d = ymd(2020, 1, 1); d <= ymd(2020, 12, 31); d += std::chrono::days{1}) {
        SCOPED_TRACE(iso_text(d));
        const std::optional<Date> back = date_of_key(make_date_key(d));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, d);
    }
}

}  // namespace
}  // namespace tolve
