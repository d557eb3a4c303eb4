// SPDX-License-Identifier: GPL-3.0-or-later
// The mark table: removing one mark, clearing all, counting, and the invariant check.

#include "core/mark_table.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

// Mark i of a test table: a distinct day, a kind and a note that tell the marks apart.
DateKey key_of_mark(int i)
{
    return make_date_key(ymd(2019, 1, 1) + std::chrono::days{i});
}
MarkKind kind_of_mark(int i)
{
    return static_cast<MarkKind>(1 + i % 3);
}
// Marks 0, 4, 8 and so on have no note. Kinds repeat after 3 marks and notes are missing at every
// fourth, so a kind or note that moved without its key is likely to stand out.
std::string note_of_mark(int i)
{
    return i % 4 == 0 ? std::string() : "note " + std::to_string(i);
}

// Mark i starts in slot i, which lets the tests use one number for both. Slots from n on stay as a
// new table has them.
MarkTable table_with_marks(int n)
{
    MarkTable table;
    for (int i = 0; i < n; ++i) {
        table.mark_keys[i] = key_of_mark(i);
        table.mark_kinds[i] = kind_of_mark(i);
        table.mark_notes[i] = note_of_mark(i);
    }
    return table;
}

// Expects the used slots to hold exactly these original marks, in this order, with key,
// kind and note still together, and every later slot free.
void expect_marks(const MarkTable& table, const std::vector<int>& originals)
{
    EXPECT_EQ(invariant_violation(table), "");
    EXPECT_EQ(mark_count(table), static_cast<int>(originals.size()));
    // The loop runs over the whole columns, slot 100 included, so a leftover behind the last mark
    // is found even when mark_count is right.
    for (int slot = 0; slot < mark_table_columns_size; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        if (slot < static_cast<int>(originals.size())) {
            const int i = originals[slot];
            EXPECT_EQ(table.mark_keys[slot], key_of_mark(i));
            EXPECT_EQ(table.mark_kinds[slot], kind_of_mark(i));
            EXPECT_EQ(table.mark_notes[slot], note_of_mark(i));
        } else {
            EXPECT_EQ(table.mark_keys[slot], no_date_key);
            EXPECT_EQ(table.mark_kinds[slot], 0);
            EXPECT_EQ(table.mark_notes[slot], "");
        }
    }
}

// The numbers 0 to n - 1 in order, without removed. A number outside that range drops nothing,
// which suits the case that removes the first free slot: marks_without(3, 3) is 0, 1, 2.
std::vector<int> marks_without(int n, int removed)
{
    std::vector<int> result;
    for (int i = 0; i < n; ++i) {
        if (i != removed)
            result.push_back(i);
    }
    return result;
}

struct RemoveCase {
    const char* name;
    int marks;
    int slot;
};

class RemoveMark : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveMark, ClosesTheGapAndKeepsTheOrder)
{
    const RemoveCase& c = GetParam();
    MarkTable table = table_with_marks(c.marks);
    remove_mark(table, c.slot);
    expect_marks(table, marks_without(c.marks, c.slot));
}

INSTANTIATE_TEST_SUITE_P(Slots, RemoveMark,
                         ::testing::Values(RemoveCase{"OnlyMark", 1, 0},
                                           RemoveCase{"FirstSlotOfFullTable", max_marks, 0},
                                           RemoveCase{"LastSlotOfFullTable", max_marks, 99},
                                           RemoveCase{"MiddleSlotOfFullTable", max_marks, 50},
                                           RemoveCase{"LastUsedSlot", 5, 4}, RemoveCase{"MiddleSlot", 5, 2},
                                           RemoveCase{"FirstFreeSlotChangesNothing", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking slot 0 each time makes the remaining marks move down at each step, 99 of them at first
// and none at the end. The last comparison also covers the notes, so no text may stay behind in a
// freed slot.
TEST(RemoveMark, RemovingEveryMarkFromTheFrontEmptiesAFullTable)
{
    MarkTable table = table_with_marks(max_marks);
    for (int left = max_marks; left > 0; --left) {
        remove_mark(table, 0);
        ASSERT_EQ(mark_count(table), left - 1);
        ASSERT_EQ(invariant_violation(table), "");
    }
    EXPECT_EQ(table, MarkTable{});
}

TEST(ClearMarks, EmptiesTablesOfAnySize)
{
    for (int n : {0, 1, 37, max_marks}) {
        SCOPED_TRACE(std::to_string(n) + " marks");
        MarkTable table = table_with_marks(n);
        clear_marks(table);
        EXPECT_EQ(table, MarkTable{});
        EXPECT_EQ(mark_count(table), 0);
        EXPECT_EQ(invariant_violation(table), "");
    }
}

// 99 and max_marks lie on both sides of the limit: with 99 marks a free slot ends the count, with
// a full table the count has to be the limit itself.
TEST(MarkCount, IsTheIndexOfTheFirstFreeSlot)
{
    for (int n : {0, 1, 2, 99, max_marks}) {
        SCOPED_TRACE(std::to_string(n) + " marks");
        EXPECT_EQ(mark_count(table_with_marks(n)), n);
    }
}

struct BrokenCase {
    const char* name;
    std::function<void(MarkTable&)> damage;  // applied to a table of five marks
    const char* expected_slot;               // the first slot the report must name
};

class InvariantViolation : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(InvariantViolation, NamesTheBrokenSlot)
{
    MarkTable table = table_with_marks(5);
    // The table must be sound before the damage, or the report below might be about something
    // else.
    ASSERT_EQ(invariant_violation(table), "");
    GetParam().damage(table);
    const std::string report = invariant_violation(table);
    EXPECT_NE(report, "");
    // The space after the name ends the number, so a report about slot 20 or slot 100 does not
    // pass for slot 2 or slot 1.
    EXPECT_NE(report.find(std::string(GetParam().expected_slot) + " "), std::string::npos) << report;
}

// The slot named is where the table first breaks a rule, not always the one that was changed.
// Clearing slot 1 is reported at slot 2, the used slot after the gap, and a repeated key at the
// later of its two slots. With five marks, slots 5 and 7 are free, so a kind or note there has no
// key to belong to.
INSTANTIATE_TEST_SUITE_P(
    Invariants, InvariantViolation,
    ::testing::Values(BrokenCase{"GapBeforeUsedSlot",
                                 [](MarkTable& t) {
                                     t.mark_keys[1] = 0;
                                     t.mark_kinds[1] = 0;
                                     t.mark_notes[1].clear();
                                 },
                                 "slot 2"},
                      BrokenCase{"NegativeKey", [](MarkTable& t) { t.mark_keys[3] = -20190101; }, "slot 3"},
                      BrokenCase{"KindZeroInUsedSlot", [](MarkTable& t) { t.mark_kinds[2] = 0; }, "slot 2"},
                      BrokenCase{"KindFourInUsedSlot", [](MarkTable& t) { t.mark_kinds[0] = 4; }, "slot 0"},
                      BrokenCase{"NegativeKind", [](MarkTable& t) { t.mark_kinds[4] = -1; }, "slot 4"},
                      BrokenCase{"RepeatedKey", [](MarkTable& t) { t.mark_keys[4] = t.mark_keys[1]; }, "slot 4"},
                      BrokenCase{"KindInFreeSlot", [](MarkTable& t) { t.mark_kinds[5] = 1; }, "slot 5"},
                      BrokenCase{"NoteInFreeSlot", [](MarkTable& t) { t.mark_notes[7] = "stray"; }, "slot 7"},
                      BrokenCase{"KeyInSlot100",
                                 [](MarkTable& t) {
                                     t.mark_keys[100] = 20190101;
                                     t.mark_kinds[100] = 1;
                                 },
                                 "slot 100"},
                      BrokenCase{"NoteInSlot100", [](MarkTable& t) { t.mark_notes[100] = "stray"; }, "slot 100"}),
    [](const auto& info) { return std::string(info.param.name); });

// The extra mark would be valid in an earlier slot: its key is a new day, 11 April 2019, its kind
// is 1, and there is no gap before it. So it is the limit of 100 marks alone that makes the table
// invalid.
TEST(InvariantViolation, AcceptsSlot100FreeBesideAFullTable)
{
    EXPECT_EQ(invariant_violation(table_with_marks(max_marks)), "");
    MarkTable full = table_with_marks(max_marks);
    full.mark_keys[100] = key_of_mark(100);
    full.mark_kinds[100] = 1;
    EXPECT_NE(invariant_violation(full), "");
}

}  // namespace
}  // namespace tolve
