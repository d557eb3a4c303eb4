// SPDX-License-Identifier: GPL-3.0-or-later
// The mark rules: a table and a day's key go in, the changed table and the outcome come
// out. Tables are small, or full with the day in the last slot, where the limit of 100
// marks and the search's stop at the first free slot show.

#include "core/mark_rules.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

// Checks what a search, a click, a stored note and a removal do to a table of marks, by comparing
// whole tables before and after. table_of and filled build both the starting and the expected
// tables from lists of marks, and each case runs on its own copy. Besides the outcome and slot,
// the tests of changes ask invariant_violation whether the table is still well formed, and listing
// prints the tables when a comparison fails. The last test leaves fixed cases behind and plays a
// long random series against a std::map that follows the same rules.
struct Mark {
    DateKey key;
    MarkKind kind;
    std::string note;
};

// Days of August 2019 for the marks a case is about.
DateKey aug(int day)
{
    return make_date_key(2019, 8, day);
}

// Puts the marks in slots 0, 1, 2 and so on in the order of the list, and leaves the later slots
// as a new table has them. Keys and kinds are not checked, so a case can also start from a kind
// such as 7.
MarkTable table_of(std::initializer_list<Mark> marks)
{
    MarkTable table;
    int slot = 0;
    for (const Mark& m : marks) {
        table.mark_keys[slot] = m.key;
        table.mark_kinds[slot] = m.kind;
        table.mark_notes[slot] = m.note;
        ++slot;
    }
    return table;
}

// n marks of days in 2018, none of them a day of August 2019, then the given marks.
MarkTable filled(int n, std::initializer_list<Mark> last = {})
{
    MarkTable table = table_of({});
    // Slot s holds the day s days after 1 January 2018, so slot 99 holds 10 April. Kinds run 1, 2,
    // 3, 1 and odd slots have a note, which makes a mark that moved to a neighbouring slot show up
    // in a comparison. The contents depend on s alone: filled(99) is exactly filled(100) without
    // its last mark, and so can serve as the expected table after slot 99 is emptied.
    for (int s = 0; s < n; ++s) {
        table.mark_keys[s] = make_date_key(ymd(2018, 1, 1) + std::chrono::days{s});
        table.mark_kinds[s] = static_cast<MarkKind>(1 + s % 3);
        table.mark_notes[s] = s % 2 ? "filler " + std::to_string(s) : std::string();
    }
    // The given marks follow directly after the fillers, so filled(99, {m}) has m in slot 99, the
    // last one a mark may use.
    int slot = n;
    for (const Mark& m : last) {
        table.mark_keys[slot] = m.key;
        table.mark_kinds[slot] = m.kind;
        table.mark_notes[slot] = m.note;
        ++slot;
    }
    return table;
}

// A table whose second slot was freed without closing the gap: only a fault could make it.
MarkTable with_gap_before(Mark beyond)
{
    // The mark beyond lands in slot 2, and clearing slot 1 leaves it behind a free slot. The note
    // of slot 1 is empty from the start and needs no clearing.
    MarkTable table = table_of({{aug(1), 1, ""}, {aug(2), 1, ""}, beyond});
    table.mark_keys[1] = no_date_key;
    table.mark_kinds[1] = 0;
    return table;
}

// Explains a table in a failure message: its used slots, as key:kind:note.
std::string listing(const MarkTable& table)
{
    std::string text;
    for (int s = 0; s < mark_table_columns_size; ++s) {
        // A slot is skipped when its three columns are all free. A stray kind or note beside an
        // empty key is thus still printed, and so is slot 100, which the loop covers too.
        if (table.mark_keys[s] == no_date_key && table.mark_kinds[s] == 0 && table.mark_notes[s].empty())
            continue;
        text += "[" + std::to_string(s) + "] " + std::to_string(table.mark_keys[s]) + ":" +
                std::to_string(table.mark_kinds[s]) + ":" + table.mark_notes[s] + "\n";
    }
    return text.empty() ? "(empty)\n" : text;
}

// --- Finding a day's slot ---

struct FindCase {
    const char* name;
    MarkTable table;
    DateKey key;
    SlotSearch outcome;
    // The day's slot when found, the first free slot when free, and -1 when full.
    int slot;
};

class FindDaySlot : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindDaySlot, StopsAtTheDayOrTheFirstFreeSlot)
{
    const FindCase& c = GetParam();
    const DaySlot found = find_day_slot(c.table, c.key);
    EXPECT_EQ(found.outcome, c.outcome) << listing(c.table);
    EXPECT_EQ(found.slot, c.slot) << listing(c.table);
    // slot_of_day has to agree with the search but tells less: it gives a slot for a found day,
    // and nullopt both for a free slot and for a full table.
    const std::optional<int> held = slot_of_day(c.table, c.key);
    if (c.outcome == SlotSearch::found)
        EXPECT_EQ(held, c.slot);
    else
        EXPECT_EQ(held, std::nullopt);
}

// MarkBeyondAGapIsNotReached has its day in slot 2, yet the answer is free with slot 1, because
// the search ends at the first free slot; this is why removals must close the gap.
// NoDayIsNeverFound looks for the key that free slots themselves hold: slot 1 matches it, but has
// to be reported as free, not as found.
INSTANTIATE_TEST_SUITE_P(
    Tables, FindDaySlot,
    ::testing::Values(
        FindCase{"EmptyTableGivesSlot0", table_of({}), aug(1), SlotSearch::free, 0},
        FindCase{"DayInFirstSlot", table_of({{aug(1), 2, ""}, {aug(2), 1, ""}}), aug(1), SlotSearch::found, 0},
        FindCase{"DayInLastUsedSlot", table_of({{aug(1), 2, ""}, {aug(2), 1, ""}}), aug(2), SlotSearch::found, 1},
        FindCase{"UnmarkedDayGivesFirstFreeSlot", table_of({{aug(1), 2, ""}, {aug(2), 1, ""}}), aug(3),
                 SlotSearch::free, 2},
        FindCase{"NinetyNineMarksLeaveSlot99Free", filled(99), aug(1), SlotSearch::free, 99},
        FindCase{"DayInSlot99OfFullTable", filled(99, {{aug(1), 3, ""}}), aug(1), SlotSearch::found, 99},
        FindCase{"DayInSlot0OfFullTable", filled(0, {{aug(1), 1, ""}}), aug(1), SlotSearch::found, 0},
        FindCase{"UnmarkedDayOfFullTable", filled(100), aug(1), SlotSearch::full, -1},
        FindCase{"MarkBeyondAGapIsNotReached", with_gap_before({aug(3), 1, ""}), aug(3), SlotSearch::free, 1},
        FindCase{"NoDayIsNeverFound", table_of({{aug(1), 1, ""}}), no_date_key, SlotSearch::free, 1},
        FindCase{"NoDayInFullTable", filled(100), no_date_key, SlotSearch::full, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The columns have one slot more than a table may have marks. Here the day sits in that extra slot
// behind 100 used ones, so a search that went one slot too far would answer found instead of full.
TEST(FindDaySlot, NeverLooksAtSlot100)
{
    MarkTable table = filled(100);
    table.mark_keys[100] = aug(1);
    table.mark_kinds[100] = 1;
    EXPECT_EQ(find_day_slot(table, aug(1)).outcome, SlotSearch::full);
}

// --- A click on a day ---

struct ClickCase {
    const char* name;
    MarkTable before;
    DateKey key;
    ClickOutcome outcome;
    // The slot of the day after the click, or -1 when the day has no mark afterwards, be it
    // removed or refused by a full table.
    int slot;
    MarkTable after;
};

class CycleMark : public ::testing::TestWithParam<ClickCase> {};

TEST_P(CycleMark, ChangesTheTableAsTheClickSays)
{
    const ClickCase& c = GetParam();
    // cycle_mark changes the table it is given, and the case is const, so the click works on a
    // copy.
    MarkTable table = c.before;
    const ClickResult result = cycle_mark(table, c.key);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.slot, c.slot);
    EXPECT_EQ(table, c.after) << "got\n" << listing(table) << "wanted\n" << listing(c.after);
    EXPECT_EQ(invariant_violation(table), "");
}

// Without a note, clicks take a day from unmarked to kind 1, 2, 3 and back to unmarked; a kind
// outside 1 to 3, here 7, is removed like 3. A note stops the cycle: the click reports shows_note
// and even kind 3 stays, so a click cannot delete what was written. In
// Kind3IsRemovedAndLaterMarksMoveDown, slot 1 is emptied and the marks of slots 2 and 3 move to 1
// and 2 with their notes.
INSTANTIATE_TEST_SUITE_P(
    Tables, CycleMark,
    ::testing::Values(ClickCase{"UnmarkedDayTakesFirstFreeSlot", table_of({{aug(1), 2, "a"}}), aug(5),
                                ClickOutcome::marked, 1, table_of({{aug(1), 2, "a"}, {aug(5), 1, ""}})},
                      ClickCase{"Kind1Becomes2", table_of({{aug(1), 1, ""}, {aug(5), 1, ""}}), aug(5),
                                ClickOutcome::kind_up, 1, table_of({{aug(1), 1, ""}, {aug(5), 2, ""}})},
                      ClickCase{"Kind2Becomes3", table_of({{aug(5), 2, ""}, {aug(1), 1, ""}}), aug(5),
                                ClickOutcome::kind_up, 0, table_of({{aug(5), 3, ""}, {aug(1), 1, ""}})},
                      ClickCase{"Kind3IsRemovedAndLaterMarksMoveDown",
                                table_of({{aug(1), 1, "a"}, {aug(5), 3, ""}, {aug(7), 2, "c"}, {aug(9), 1, ""}}),
                                aug(5), ClickOutcome::unmarked, -1,
                                table_of({{aug(1), 1, "a"}, {aug(7), 2, "c"}, {aug(9), 1, ""}})},
                      ClickCase{"KindOutsideTheCycleIsRemoved", table_of({{aug(5), 7, ""}, {aug(1), 1, ""}}),
                                aug(5), ClickOutcome::unmarked, -1, table_of({{aug(1), 1, ""}})},
                      ClickCase{"DayWithNoteKeepsKind1", table_of({{aug(5), 1, "Dentist"}}), aug(5),
                                ClickOutcome::shows_note, 0, table_of({{aug(5), 1, "Dentist"}})},
                      ClickCase{"DayWithNoteKeepsKind3", table_of({{aug(1), 1, ""}, {aug(5), 3, "Dentist"}}),
                                aug(5), ClickOutcome::shows_note, 1,
                                table_of({{aug(1), 1, ""}, {aug(5), 3, "Dentist"}})},
                      ClickCase{"NinetyNineMarksTakeTheHundredthInSlot99", filled(99), aug(5),
                                ClickOutcome::marked, 99, filled(99, {{aug(5), 1, ""}})},
                      ClickCase{"UnmarkedDayOfFullTableChangesNothing", filled(100), aug(5),
                                ClickOutcome::table_full, -1, filled(100)},
                      ClickCase{"DayInSlot99OfFullTableCycles", filled(99, {{aug(5), 2, ""}}), aug(5),
                                ClickOutcome::kind_up, 99, filled(99, {{aug(5), 3, ""}})},
                      ClickCase{"DayInSlot99OfFullTableIsRemoved", filled(99, {{aug(5), 3, ""}}), aug(5),
                                ClickOutcome::unmarked, -1, filled(99)},
                      ClickCase{"DayInSlot0OfFullTableIsRemoved", filled(0, {{aug(5), 3, ""}}), aug(5),
                                ClickOutcome::unmarked, -1, filled(0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The clicks share one table, so each starts from what the last one left: kind 1, then 2, then 3,
// then gone. The mark of another day in slot 0 must come through unchanged.
TEST(CycleMark, FourClicksBringADayBackUnmarked)
{
    MarkTable table = table_of({{aug(1), 1, ""}});
    const ClickOutcome expected[] = {ClickOutcome::marked, ClickOutcome::kind_up, ClickOutcome::kind_up,
                                     ClickOutcome::unmarked};
    for (const ClickOutcome outcome : expected)
        EXPECT_EQ(cycle_mark(table, aug(2)).outcome, outcome);
    EXPECT_EQ(table, table_of({{aug(1), 1, ""}}));
}

// --- Storing a day's note ---

struct NoteCase {
    const char* name;
    MarkTable before;
    DateKey key;
    std::string note;
    NoteOutcome outcome;
    // The slot that holds the note, or -1 when the table was full and nothing was stored.
    int slot;
    MarkTable after;
};

class StoreNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(StoreNote, ChangesTheTableAsTheNoteSays)
{
    const NoteCase& c = GetParam();
    MarkTable table = c.before;
    const NoteResult result = store_note(table, c.key, c.note);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.slot, c.slot);
    EXPECT_EQ(table, c.after) << "got\n" << listing(table) << "wanted\n" << listing(c.after);
    EXPECT_EQ(invariant_violation(table), "");
}

// The outcome tells whether the day had a mark before: stored keeps its kind and replaces the
// note, marked adds a mark of kind 1 in the first free slot. An empty note clears the text but
// leaves the mark, and a full table refuses new days while it still takes notes for days it holds.
INSTANTIATE_TEST_SUITE_P(
    Tables, StoreNote,
    ::testing::Values(
        NoteCase{"MarkedDayKeepsItsKind", table_of({{aug(1), 1, ""}, {aug(5), 3, ""}}), aug(5), "Dentist",
                 NoteOutcome::stored, 1, table_of({{aug(1), 1, ""}, {aug(5), 3, "Dentist"}})},
        NoteCase{"NoteIsReplaced", table_of({{aug(5), 2, "old"}, {aug(1), 1, "other"}}), aug(5), "new",
                 NoteOutcome::stored, 0, table_of({{aug(5), 2, "new"}, {aug(1), 1, "other"}})},
        NoteCase{"EmptyNoteKeepsTheMark", table_of({{aug(5), 2, "old"}}), aug(5), "", NoteOutcome::stored, 0,
                 table_of({{aug(5), 2, ""}})},
        NoteCase{"UnmarkedDayIsMarkedWithTheNote", table_of({{aug(1), 3, ""}}), aug(5), "Line one\r\nLine two",
                 NoteOutcome::marked, 1, table_of({{aug(1), 3, ""}, {aug(5), 1, "Line one\r\nLine two"}})},
        NoteCase{"NinetyNineMarksTakeTheHundredthInSlot99", filled(99), aug(5), "Dentist", NoteOutcome::marked, 99,
                 filled(99, {{aug(5), 1, "Dentist"}})},
        NoteCase{"UnmarkedDayOfFullTableChangesNothing", filled(100), aug(5), "Dentist", NoteOutcome::table_full,
                 -1, filled(100)},
        NoteCase{"DayInSlot99OfFullTableIsStored", filled(99, {{aug(5), 2, ""}}), aug(5), "Dentist",
                 NoteOutcome::stored, 99, filled(99, {{aug(5), 2, "Dentist"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Removing a day's mark ---

struct UnmarkCase {
    const char* name;
    MarkTable before;
    DateKey key;
    bool removed;
    MarkTable after;
};

class UnmarkDay : public ::testing::TestWithParam<UnmarkCase> {};

TEST_P(UnmarkDay, RemovesOnlyThatDay)
{
    const UnmarkCase& c = GetParam();
    MarkTable table = c.before;
    EXPECT_EQ(unmark_day(table, c.key), c.removed);
    EXPECT_EQ(table, c.after) << "got\n" << listing(table) << "wanted\n" << listing(c.after);
    EXPECT_EQ(invariant_violation(table), "");
}

// The result is true when a mark was removed, whatever its kind or note. NoDayChangesNothing asks
// for the empty key: no mark may be taken for it, and the table has to stay as it was.
INSTANTIATE_TEST_SUITE_P(
    Tables, UnmarkDay,
    ::testing::Values(
        UnmarkCase{"LaterMarksMoveDown", table_of({{aug(1), 1, "a"}, {aug(5), 2, "b"}, {aug(7), 3, "c"}}), aug(5),
                   true, table_of({{aug(1), 1, "a"}, {aug(7), 3, "c"}})},
        UnmarkCase{"NoteGoesWithTheMark", table_of({{aug(5), 2, "Dentist"}}), aug(5), true, table_of({})},
        UnmarkCase{"UnmarkedDayChangesNothing", table_of({{aug(1), 1, "a"}, {aug(7), 3, "c"}}), aug(5), false,
                   table_of({{aug(1), 1, "a"}, {aug(7), 3, "c"}})},
        UnmarkCase{"DayInSlot99OfFullTable", filled(99, {{aug(5), 2, ""}}), aug(5), true, filled(99)},
        UnmarkCase{"UnmarkedDayOfFullTableChangesNothing", filled(100), aug(5), false, filled(100)},
        UnmarkCase{"NoDayChangesNothing", filled(100), no_date_key, false, filled(100)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Any series of changes ---

// A seeded series of clicks, notes and removals on a few days, checked after every step
// against a plain map of the days: no day is ever held twice, none is lost or written
// over, and the table keeps its invariants also at the limit of 100 marks.
TEST(MarkRules, AnySeriesKeepsEveryDayOnceAndWhole)
{
    // The seed is fixed, so a failing step comes back on the next run. Another standard library
    // may draw other steps from it, as the distributions are not specified down to their values.
    std::mt19937 random(14);
    // Four slots are left for the eight days used below, so the series can run into the full table
    // and also free slots again.
    MarkTable table = filled(96);
    std::map<DateKey, std::pair<MarkKind, std::string>> model;
    for (int s = 0; s < 96; ++s)
        model[table.mark_keys[s]] = {table.mark_kinds[s], table.mark_notes[s]};
    std::uniform_int_distribution<int> day_of(1, 8);
    std::uniform_int_distribution<int> action_of(0, 2);
    for (int step = 0; step < 2000; ++step) {
        const DateKey key = aug(day_of(random));
        // Both are taken before the table changes, because the rules depend on the state the step
        // starts from. held stays valid through an insertion into the map, and after an erase it
        // is not used again.
        const auto held = model.find(key);
        const bool room = model.size() < static_cast<std::size_t>(max_marks);
        const int action = action_of(random);
        SCOPED_TRACE("step " + std::to_string(step) + ", action " + std::to_string(action) + " on " +
                     std::to_string(key));
        // The model's click follows the same order as the rules: a new day needs room, a day with
        // a note stays as it is, and otherwise the kind goes up to 3 before the day is erased.
        if (action == 0) {
            cycle_mark(table, key);
            if (held == model.end()) {
                if (room)
                    model[key] = {1, ""};
            } else if (held->second.second.empty()) {
                if (held->second.first < 3)
                    ++held->second.first;
                else
                    model.erase(held);
            }
        } else if (action == 1) {
            // Steps divisible by 3 store an empty note. That makes a day with a note open to
            // clicks again, and it also tests marking a new day with no text.
            const std::string note = step % 3 ? "note " + std::to_string(step) : std::string();
            store_note(table, key, note);
            if (held != model.end())
                held->second.second = note;
            else if (room)
                model[key] = {1, note};
        } else {
            unmark_day(table, key);
            if (held != model.end())
                model.erase(held);
        }
        // This must come before the comparison below: a day held twice would collapse into one
        // entry of in_table, while the invariant check reports a repeated key.
        ASSERT_EQ(invariant_violation(table), "") << listing(table);
        std::map<DateKey, std::pair<MarkKind, std::string>> in_table;
        // The comparison is by day, not by slot, since the map keeps no record of the order in
        // which marks were added.
        for (int s = 0; s < mark_count(table); ++s)
            in_table[table.mark_keys[s]] = {table.mark_kinds[s], table.mark_notes[s]};
        ASSERT_EQ(in_table, model) << listing(table);
    }
}

}  // namespace
}  // namespace tolve
