// SPDX-License-Identifier: GPL-3.0-or-later
// Days from another calendar: the days an event covers and what the table makes of them.

#include "core/day_import.h"
#include "core/mark_rules.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

namespace tolve {
namespace {

using test::PrintTo;
using namespace std::chrono;

constexpr Date d(int y, unsigned m, unsigned day)
{
    return year{y} / month{m} / std::chrono::day{day};
}

struct AllDayCase {
    const char* name;
    Date start;
    std::optional<Date> end;
    std::vector<Date> days;
};

class AllDayDays : public ::testing::TestWithParam<AllDayCase> {};

TEST_P(AllDayDays, EndIsTheFirstDayAfter)
{
    EXPECT_EQ(all_day_days(GetParam().start, GetParam().end), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Events, AllDayDays,
    ::testing::Values(AllDayCase{"OneDay", d(2026, 3, 9), d(2026, 3, 10), {d(2026, 3, 9)}},
                      AllDayCase{"NoEnd", d(2026, 3, 9), std::nullopt, {d(2026, 3, 9)}},
                      AllDayCase{"ThreeDaysOverAMonthEnd",
                                 d(2026, 2, 27),
                                 d(2026, 3, 2),
                                 {d(2026, 2, 27), d(2026, 2, 28), d(2026, 3, 1)}},
                      AllDayCase{"EndOnTheStartIsOneDay", d(2026, 3, 9), d(2026, 3, 9), {d(2026, 3, 9)}},
                      AllDayCase{"EndBeforeTheStartIsOneDay", d(2026, 3, 9), d(2026, 3, 1), {d(2026, 3, 9)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimedCase {
    const char* name;
    LocalMoment start;
    LocalMoment end;
    std::vector<Date> days;
};

class TimedDays : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedDays, EveryDayTheSpanTouches)
{
    EXPECT_EQ(timed_days(GetParam().start, GetParam().end), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Events, TimedDays,
    ::testing::Values(
        TimedCase{"WithinADay", {d(2026, 3, 9), hours{9}}, {d(2026, 3, 9), hours{10}}, {d(2026, 3, 9)}},
        TimedCase{"AcrossMidnight",
                  {d(2026, 3, 9), hours{22}},
                  {d(2026, 3, 10), hours{1}},
                  {d(2026, 3, 9), d(2026, 3, 10)}},
        TimedCase{"EndingAtMidnight", {d(2026, 3, 9), hours{22}}, {d(2026, 3, 10), hours{0}}, {d(2026, 3, 9)}},
        TimedCase{"AWholeDayFromMidnightToMidnight",
                  {d(2026, 3, 9), hours{0}},
                  {d(2026, 3, 10), hours{0}},
                  {d(2026, 3, 9)}},
        TimedCase{"NoLength", {d(2026, 3, 9), hours{0}}, {d(2026, 3, 9), hours{0}}, {d(2026, 3, 9)}},
        TimedCase{"ThreeDays",
                  {d(2026, 3, 9), hours{12}},
                  {d(2026, 3, 11), seconds{1}},
                  {d(2026, 3, 9), d(2026, 3, 10), d(2026, 3, 11)}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string uncut(std::string_view note, bool& cut)
{
    cut = false;
    return std::string(note);
}

// Cuts at 10 bytes, standing in for the note box's limit.
std::string cut_at_ten(std::string_view note, bool& cut)
{
    cut = note.size() > 10;
    return std::string(note.substr(0, 10));
}

void add(MarkTable& table, int slot, DateKey key, MarkKind kind, std::string note)
{
    table.mark_keys[slot] = key;
    table.mark_kinds[slot] = kind;
    table.mark_notes[slot] = std::move(note);
}

EventDay other(Date day, std::string summary, MarkKind kind = 0)
{
    return EventDay{day, std::move(summary), "a description", kind, false};
}

EventDay own(Date day, MarkKind kind, std::string description)
{
    return EventDay{day, "first line", std::move(description), kind, true};
}

struct Mark {
    DateKey key;
    MarkKind kind;
    std::string note;
    bool operator==(const Mark&) const = default;
};

void PrintTo(const Mark& m, std::ostream* os)
{
    *os << m.key << " kind " << m.kind << " \"" << m.note << '"';
}

std::optional<Mark> mark_of(const MarkTable& table, DateKey key)
{
    const std::optional<int> slot = slot_of_day(table, key);
    if (!slot)
        return std::nullopt;
    return Mark{key, table.mark_kinds[*slot], table.mark_notes[*slot]};
}

// The table holds 20260309 (kind 2, "Dentist"); the import gives `days` with the default
// kind `kind`. Afterwards the days named hold what `marks` says (nullopt: unmarked).
struct RuleCase {
    const char* name;
    std::vector<EventDay> days;
    MarkKind kind;
    std::vector<std::pair<DateKey, std::optional<Mark>>> marks;
    std::size_t taken, updated, already_marked, cut;
    int out_of_range;
};

class ImportRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ImportRules, GiveTheDaysTheirMarks)
{
    MarkTable table;
    add(table, 0, 20260309, 2, "Dentist");
    const ImportReport report = import_days(table, GetParam().days, GetParam().kind, cut_at_ten);
    for (const auto& [key, mark] : GetParam().marks)
        EXPECT_EQ(mark_of(table, key), mark) << key;
    EXPECT_EQ(report.taken.size(), GetParam().taken);
    EXPECT_EQ(report.updated.size(), GetParam().updated);
    EXPECT_EQ(report.already_marked.size(), GetParam().already_marked);
    EXPECT_EQ(report.cut.size(), GetParam().cut);
    EXPECT_EQ(report.out_of_range, GetParam().out_of_range);
    EXPECT_TRUE(report.not_taken.empty());
    EXPECT_EQ(invariant_violation(table), "");

    // The same days again change nothing.
    const MarkTable after = table;
    const ImportReport again = import_days(table, GetParam().days, GetParam().kind, cut_at_ten);
    EXPECT_TRUE(again.taken.empty());
    EXPECT_TRUE(again.updated.empty());
    for (int slot = 0; slot < max_marks; ++slot) {
        EXPECT_EQ(table.mark_keys[slot], after.mark_keys[slot]);
        EXPECT_EQ(table.mark_kinds[slot], after.mark_kinds[slot]);
        EXPECT_EQ(table.mark_notes[slot], after.mark_notes[slot]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, ImportRules,
    ::testing::Values(RuleCase{"AnotherCalendarsEventIsKindOneWithItsSummary",
                               {other(d(2026, 3, 10), "Holiday")},
                               1,
                               {{20260310, Mark{20260310, 1, "Holiday"}}},
                               1,
                               0,
                               0,
                               0,
                               0},
                      RuleCase{"TheChosenKind",
                               {other(d(2026, 3, 10), "Holiday")},
                               3,
                               {{20260310, Mark{20260310, 3, "Holiday"}}},
                               1,
                               0,
                               0,
                               0,
                               0},
                      RuleCase{"TheCategoryBeforeTheChosenKind",
                               {other(d(2026, 3, 10), "Holiday", 2)},
                               3,
                               {{20260310, Mark{20260310, 2, "Holiday"}}},
                               1,
                               0,
                               0,
                               0,
                               0},
                      RuleCase{
                          "SeveralEventsOnADayAreJoined",
                          {other(d(2026, 3, 10), "Ann"), other(d(2026, 3, 11), "x"), other(d(2026, 3, 10), "Bo")},
                          1,
                          {{20260310, Mark{20260310, 1, "Ann; Bo"}}, {20260311, Mark{20260311, 1, "x"}}},
                          2,
                          0,
                          0,
                          0,
                          0},
                      RuleCase{"AnotherEventLeavesAMarkedDay",
                               {other(d(2026, 3, 9), "Holiday", 1)},
                               1,
                               {{20260309, Mark{20260309, 2, "Dentist"}}},
                               0,
                               0,
                               1,
                               0,
                               0},
                      RuleCase{"OwnEventUpdatesItsDayWithTheDescription",
                               {own(d(2026, 3, 9), 3, "Doc\nat 9")},
                               1,
                               {{20260309, Mark{20260309, 3, "Doc\r\nat 9"}}},
                               0,
                               1,
                               0,
                               0,
                               0},
                      RuleCase{"OwnEventLikeTheMarkChangesNothing",
                               {own(d(2026, 3, 9), 2, "Dentist")},
                               1,
                               {{20260309, Mark{20260309, 2, "Dentist"}}},
                               0,
                               0,
                               0,
                               0,
                               0},
                      RuleCase{"OwnEventBeforeAnotherOnItsDay",
                               {other(d(2026, 3, 12), "Party"), own(d(2026, 3, 12), 2, "Ours")},
                               1,
                               {{20260312, Mark{20260312, 2, "Ours"}}},
                               1,
                               0,
                               0,
                               0,
                               0},
                      RuleCase{"ALongNoteIsCut",
                               {other(d(2026, 3, 10), "A long summary")},
                               1,
                               {{20260310, Mark{20260310, 1, "A long sum"}}},
                               1,
                               0,
                               0,
                               1,
                               0},
                      RuleCase{"DaysOutsideTheYears100To9999AreSkipped",
                               {other(d(99, 12, 31), "a"), other(d(100, 1, 1), "b"), other(d(9999, 12, 31), "c"),
                                other(d(10000, 1, 1), "d")},
                               1,
                               {{1000101, Mark{1000101, 1, "b"}}, {99991231, Mark{99991231, 1, "c"}}},
                               2,
                               0,
                               0,
                               0,
                               2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportLimit, DaysAreTakenInDateOrderWhileSlotsLastAndTheRestListed)
{
    MarkTable table;
    for (int i = 0; i < 40; ++i)
        add(table, i, make_date_key(d(2025, 1, 1) + days{i}), 1, "old " + std::to_string(i));
    const MarkTable before = table;
    std::vector<EventDay> incoming;
    // 150 new days, given latest first.
    for (int i = 149; i >= 0; --i)
        incoming.push_back(other(d(2026, 1, 1) + days{i}, "day " + std::to_string(i)));
    const ImportReport report = import_days(table, incoming, 1, uncut);
    ASSERT_EQ(report.taken.size(), 60u);
    ASSERT_EQ(report.not_taken.size(), 90u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(report.taken[i], d(2026, 1, 1) + days{i});
    for (int i = 0; i < 90; ++i) {
        EXPECT_EQ(report.not_taken[i].day, d(2026, 1, 1) + days{60 + i});
        EXPECT_EQ(report.not_taken[i].summary, "day " + std::to_string(60 + i));
    }
    EXPECT_EQ(mark_count(table), 100);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(table.mark_keys[i], before.mark_keys[i]);
        EXPECT_EQ(table.mark_notes[i], before.mark_notes[i]);
    }
}

}  // namespace
}  // namespace tolve
