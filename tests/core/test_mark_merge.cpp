// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of two versions of the marks: base, ours and theirs go in as lists of marks in
// slot order; the merged table, the marks set aside and what is to be told come out.
// Days are of August 2019, written as keys; the full tables of the limit's cases are
// filled up with days of 2018.

#include "core/mark_merge.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolve {
namespace {

using test::iso_text;
using test::PrintTo;
using test::ymd;

using Marks = std::vector<DayMark>;

// Short names for the enumerators, so that the rows of the case tables stay readable.
constexpr TakenChange added = TakenChange::added;
constexpr TakenChange changed = TakenChange::changed;
constexpr TakenChange removed = TakenChange::removed;
constexpr ConflictKind both_changed = ConflictKind::both_changed;
constexpr ConflictKind ours_removed = ConflictKind::ours_removed;
constexpr ConflictKind theirs_removed = ConflictKind::theirs_removed;

// Puts the marks into slots 0, 1, 2 and so on in the order given. It neither sorts nor looks for
// repeated days, so each row decides the slot order that the merge sees and must give back.
MarkTable table_of(const Marks& marks)
{
    MarkTable table;
    // A row with too many marks is a mistake in the row. It is recorded as a failure and an empty
    // table is returned, so the case fails without writing beyond the slots that count.
    if (marks.size() > max_marks) {
        ADD_FAILURE() << "a table holds at most 100 marks, the case gives " << marks.size();
        return table;
    }
    int slot = 0;
    for (const DayMark& m : marks) {
        table.mark_keys[slot] = m.day;
        table.mark_kinds[slot] = m.kind;
        table.mark_notes[slot] = m.note;
        ++slot;
    }
    return table;
}

// count days of 2018 from 1 January + first on, of every kind, some with a note.
Marks filler(int first, int count)
{
    Marks marks;
    // Each mark depends on s alone, so overlapping calls give identical marks for the days they
    // share: filler(2, 98) is filler(0, 100) without its first two days. Base, ours and theirs can
    // therefore agree on these days in the limit cases.
    for (int s = first; s < first + count; ++s) {
        // Kinds run 1, 2, 3 in turn and odd numbers get a note: s = 1 is 2 January 2018 with kind
        // 2 and "filler 1", s = 2 is 3 January with kind 3 and no note.
        marks.push_back({make_date_key(ymd(2018, 1, 1) + std::chrono::days{s}), static_cast<MarkKind>(1 + s % 3),
                         s % 2 ? "filler " + std::to_string(s) : std::string()});
    }
    return marks;
}

// The first list is taken by value, so the caller's own list stays as it was. The second list's
// marks follow it, and so land in the later slots.
Marks joined(Marks a, const Marks& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string day_text(DateKey day)
{
    // A key that is no date is printed as its number instead of failing, so that a broken table
    // can still be shown in a message.
    const std::optional<Date> date = date_of_key(day);
    return date ? iso_text(*date) : "key " + std::to_string(day);
}

// Failure messages: one line per mark, slot order kept.
std::string listing(const MarkTable& table)
{
    std::string text;
    // Runs over the whole columns and doesn't stop at the first free slot or at the limit, so
    // stray entries behind a gap show up in the message too.
    for (int s = 0; s < mark_table_columns_size; ++s) {
        // A slot is left out when its key, kind and note are all empty. A kind or note left behind
        // in a slot without a key is printed, since it would make two tables unequal.
        if (table.mark_keys[s] == no_date_key && table.mark_kinds[s] == 0 && table.mark_notes[s].empty())
            continue;
        text += "[" + std::to_string(s) + "] " + day_text(table.mark_keys[s]) + ":" +
                std::to_string(table.mark_kinds[s]) + ":" + table.mark_notes[s] + "\n";
    }
    return text.empty() ? "(empty)\n" : text;
}

// The lists are compared as text, in which each mark is a line with day, kind and note. A failure
// then shows readable lines, and a different order counts as a difference.
std::string text_of(const Marks& marks)
{
    std::string text;
    for (const DayMark& m : marks)
        text += day_text(m.day) + ":" + std::to_string(m.kind) + ":" + m.note + "\n";
    return text;
}

std::string text_of(const std::optional<DayMark>& mark)
{
    // A missing mark gets a text of its own, so that a message never shows just an empty string
    // for it.
    return mark ? text_of(Marks{*mark}) : "(no mark)\n";
}

std::string text_of(const std::vector<TakenDay>& taken)
{
    std::string text;
    for (const TakenDay& t : taken) {
        // Names two of the changes and prints whatever remains as removed. A new enumerator would
        // have to be added here, or it would be reported under that name.
        text += day_text(t.day) + (t.change == added     ? " added\n"
                                   : t.change == changed ? " changed\n"
                                                         : " removed\n");
    }
    return text;
}

std::string text_of(const std::vector<MergeConflict>& conflicts)
{
    std::string text;
    for (const MergeConflict& c : conflicts) {
        // The last branch stands for theirs_removed in the same way, so this chain too must grow
        // with the enumeration.
        text += day_text(c.day) + (c.kind == both_changed   ? " both changed\n"
                                   : c.kind == ours_removed ? " ours removed\n"
                                                            : " theirs removed\n");
    }
    return text;
}

// Serves the days over the limit, which carry nothing but their key.
std::string text_of(const std::vector<DateKey>& days)
{
    std::string text;
    for (const DateKey day : days)
        text += day_text(day) + "\n";
    return text;
}

// A row names only what it is about; what it leaves out is empty.
struct MergeCase {
    // The rows use designated initialisers, which C++ accepts only in the order of declaration.
    // Moving a member here means reordering the rows that name it.
    const char* name = "";
    Marks base = {};
    Marks ours = {};
    Marks theirs = {};
    // Expected slot by slot: ours' surviving marks in their order, then theirs' new days by date.
    Marks merged = {};
    // Marks of theirs that did not get into the table, because they lost a conflict or found no
    // room. They are listed in date order whatever the reason.
    Marks set_aside = {};
    // Changes of theirs that did reach the table, in date order. A change that both sides made
    // alike is not listed, as ours had it already.
    std::vector<TakenDay> taken = {};
    // When theirs removed a day that ours changed, the conflict is listed here but nothing is set
    // aside, because theirs has no mark to keep.
    std::vector<MergeConflict> conflicts = {};
    // Days that were turned away for lack of room. Their marks are in set_aside as well, but they
    // are not conflicts.
    std::vector<DateKey> over_limit = {};
};

// Checks the whole result and not just what the row is about: lists that a row leaves out must
// come back empty.
void expect_merge(const MergeCase& c, const MarkMerge& result)
{
    const MarkTable wanted = table_of(c.merged);
    // Compares complete tables, so slot order counts, and so does anything left behind in the
    // unused slots.
    EXPECT_EQ(result.merged, wanted) << "got\n" << listing(result.merged) << "wanted\n" << listing(wanted);
    EXPECT_EQ(text_of(result.set_aside), text_of(c.set_aside));
    EXPECT_EQ(text_of(result.taken), text_of(c.taken));
    EXPECT_EQ(text_of(result.conflicts), text_of(c.conflicts));
    EXPECT_EQ(text_of(result.over_limit), text_of(c.over_limit));
    // An empty text means that the merged table breaks none of the rules checked there.
    EXPECT_EQ(invariant_violation(result.merged), "");
}

std::map<DateKey, DayMark> by_day(const Marks& marks)
{
    std::map<DateKey, DayMark> days;
    // emplace keeps the first mark when a day occurs twice, which is the lower slot.
    for (const DayMark& m : marks)
        days.emplace(m.day, m);
    return days;
}

Marks marks_of(const MarkTable& table)
{
    Marks marks;
    // Reads the first mark_count slots, which relies on the marks standing from slot 0 on without
    // a gap.
    for (int s = 0; s < mark_count(table); ++s)
        marks.push_back({table.mark_keys[s], table.mark_kinds[s], table.mark_notes[s]});
    return marks;
}

// Every change either side made is in the merged table, or, for theirs, set aside: no
// mark someone made is ever dropped, and no mark someone removed comes back unasked.
void expect_no_change_lost(const Marks& base, const Marks& ours, const Marks& theirs, const MarkMerge& result)
{
    // From here on slot order no longer matters: the five lists become maps by day, and each day
    // is judged by itself.
    const auto b = by_day(base);
    const auto o = by_day(ours);
    const auto t = by_day(theirs);
    const auto m = by_day(marks_of(result.merged));
    const auto aside = by_day(result.set_aside);
    // Gives an empty optional for a day without a mark. Comparing two optionals then covers
    // marking, changing and removing alike: an empty one equals nothing but another empty one.
    auto on = [](const std::map<DateKey, DayMark>& side, DateKey day) -> std::optional<DayMark> {
        const auto it = side.find(day);
        return it == side.end() ? std::nullopt : std::optional<DayMark>(it->second);
    };
    // Collects the days from the three inputs, so that a day is visited even if it is missing from
    // the merged table, which is where a loss would show.
    std::set<DateKey> days;
    for (const auto* side : {&b, &o, &t})
        for (const auto& [day, mark] : *side)
            days.insert(day);
    for (const DateKey day : days) {
        SCOPED_TRACE(day_text(day));
        // The mark of this day in base, ours, theirs, the merged table and the marks set aside, in
        // that order.
        const auto bm = on(b, day), om = on(o, day), tm = on(t, day), mm = on(m, day), am = on(aside, day);
        // Ours wins wherever it changed something. If ours removed the day, om is empty and the
        // merged table must have no mark there either.
        if (om != bm) {
            EXPECT_EQ(text_of(mm), text_of(om)) << "ours' change of the day is not in the merged table";
        }
        // Applies when theirs marked or changed the day and the merged table shows something else,
        // be it a conflict or a full table. The mark must then be set aside exactly as theirs had
        // it.
        if (tm != bm && tm && mm != tm) {
            EXPECT_EQ(text_of(am), text_of(tm)) << "theirs' mark is lost, not set aside";
        }
        // Applies when theirs alone removed the day. If ours changed it as well, the first check
        // already demands ours' version, so the removal must not win there.
        if (tm != bm && !tm && om == bm) {
            EXPECT_EQ(text_of(mm), text_of(std::nullopt)) << "theirs removed the day, ours left it alone";
        }
        // Rules out a blend of both sides: with kind 2 from ours and the note "Dentist" from
        // theirs, a merged mark with both would fail here.
        EXPECT_TRUE(!mm || mm == om || mm == tm) << "the merged mark is neither side's";
    }
}

// --- Three-way ---

class MergeMarks : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeMarks, GivesTheMergedTableTheMarksSetAsideAndTheReport)
{
    const MergeCase& c = GetParam();
    // The arguments go in as base, ours, theirs. The merge is not symmetric, as ours wins
    // conflicts and sets the slot order, so swapping the last two would change the results.
    expect_merge(c, merge_marks(table_of(c.base), table_of(c.ours), table_of(c.theirs)));
}

// Runs the same rows against the general rule instead of their expected columns, so it checks the
// merge independently of what a row says should come out.
TEST_P(MergeMarks, LosesNoChange)
{
    const MergeCase& c = GetParam();
    expect_no_change_lost(c.base, c.ours, c.theirs,
                          merge_marks(table_of(c.base), table_of(c.ours), table_of(c.theirs)));
}

// When theirs is the base again, or what ours already is, the file must not change a byte.
TEST_P(MergeMarks, TheirsBringingNothingGivesOursAsItIs)
{
    const MergeCase& c = GetParam();
    // Theirs is first the base, so it changed nothing, and then ours, so that both sides made the
    // same changes. The row's own theirs and its expected columns are not used.
    for (const Marks* theirs : {&c.base, &c.ours}) {
        const MarkMerge result = merge_marks(table_of(c.base), table_of(c.ours), table_of(*theirs));
        // Equality of the tables includes the slots: sorting the marks by date would fail here
        // even if none were lost.
        EXPECT_EQ(result.merged, table_of(c.ours)) << "got\n" << listing(result.merged);
        // Nothing came in from theirs, so there must be nothing to report either: a change found
        // on both sides is neither taken nor a conflict.
        EXPECT_TRUE(result.set_aside.empty() && result.taken.empty() && result.conflicts.empty() &&
                    result.over_limit.empty());
    }
}

// Two rows traced. In TheirsChangesKeepOursSlotOrder theirs drops 20 August from slot 0, so the
// later marks move up; 13 August changes in its place; 11 and 30 August are appended by date,
// though theirs lists the 30th first. In TheirsDaysPastTheHundredthAreSetAside ours has 97 + 2 =
// 99 marks, which leaves one place: 12 August gets it as the earliest new day, and the 15th and
// 30th are set aside. Where theirs removes two of 100 marks, its two new days fit.
INSTANTIATE_TEST_SUITE_P(
    Merges, MergeMarks,
    ::testing::Values(
        // One side changes a day, the other leaves it as it was.
        MergeCase{.name = "OursMarksADay",
                  .base = {{20190813, 1, ""}},
                  .ours = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .theirs = {{20190813, 1, ""}},
                  .merged = {{20190813, 1, ""}, {20190814, 1, ""}}},
        MergeCase{.name = "TheirsMarksADay",
                  .base = {{20190813, 1, ""}},
                  .ours = {{20190813, 1, ""}},
                  .theirs = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .merged = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .taken = {{20190814, added}}},
        MergeCase{.name = "OursCyclesAKind",
                  .base = {{20190813, 1, ""}, {20190814, 3, ""}},
                  .ours = {{20190813, 2, ""}, {20190814, 3, ""}},
                  .theirs = {{20190813, 1, ""}, {20190814, 3, ""}},
                  .merged = {{20190813, 2, ""}, {20190814, 3, ""}}},
        MergeCase{.name = "TheirsCyclesAKind",
                  .base = {{20190813, 1, ""}, {20190814, 3, ""}},
                  .ours = {{20190813, 1, ""}, {20190814, 3, ""}},
                  .theirs = {{20190813, 2, ""}, {20190814, 3, ""}},
                  .merged = {{20190813, 2, ""}, {20190814, 3, ""}},
                  .taken = {{20190813, changed}}},
        MergeCase{.name = "OursRemovesADay",
                  .base = {{20190813, 3, ""}, {20190814, 1, ""}},
                  .ours = {{20190814, 1, ""}},
                  .theirs = {{20190813, 3, ""}, {20190814, 1, ""}},
                  .merged = {{20190814, 1, ""}}},
        MergeCase{.name = "TheirsRemovesADay",
                  .base = {{20190813, 3, ""}, {20190814, 1, ""}},
                  .ours = {{20190813, 3, ""}, {20190814, 1, ""}},
                  .theirs = {{20190814, 1, ""}},
                  .merged = {{20190814, 1, ""}},
                  .taken = {{20190813, removed}}},
        MergeCase{.name = "OursStoresANote",
                  .base = {{20190813, 2, ""}},
                  .ours = {{20190813, 2, "Dentist"}},
                  .theirs = {{20190813, 2, ""}},
                  .merged = {{20190813, 2, "Dentist"}}},
        MergeCase{.name = "TheirsStoresANote",
                  .base = {{20190813, 2, ""}},
                  .ours = {{20190813, 2, ""}},
                  .theirs = {{20190813, 2, "Dentist"}},
                  .merged = {{20190813, 2, "Dentist"}},
                  .taken = {{20190813, changed}}},
        MergeCase{.name = "OursChangesANote",
                  .base = {{20190813, 1, "Dentist"}},
                  .ours = {{20190813, 1, "Dentist at 9"}},
                  .theirs = {{20190813, 1, "Dentist"}},
                  .merged = {{20190813, 1, "Dentist at 9"}}},
        MergeCase{.name = "TheirsChangesANote",
                  .base = {{20190813, 1, "Dentist"}},
                  .ours = {{20190813, 1, "Dentist"}},
                  .theirs = {{20190813, 1, "Dentist\r\nat 9"}},
                  .merged = {{20190813, 1, "Dentist\r\nat 9"}},
                  .taken = {{20190813, changed}}},
        MergeCase{.name = "TheirsMarksADayWithANote",
                  .base = {},
                  .ours = {},
                  .theirs = {{20190813, 1, "Dentist"}},
                  .merged = {{20190813, 1, "Dentist"}},
                  .taken = {{20190813, added}}},
        // Ours' slots stay where they are; theirs' new days follow in date order.
        MergeCase{
            .name = "TheirsChangesKeepOursSlotOrder",
            .base = {{20190820, 1, ""}, {20190813, 1, ""}, {20190816, 2, "b"}},
            .ours = {{20190820, 1, ""}, {20190813, 1, ""}, {20190816, 2, "b"}, {20190801, 1, ""}},
            .theirs = {{20190830, 1, ""}, {20190813, 2, ""}, {20190816, 2, "b"}, {20190811, 3, ""}},
            .merged =
                {{20190813, 2, ""}, {20190816, 2, "b"}, {20190801, 1, ""}, {20190811, 3, ""}, {20190830, 1, ""}},
            .taken = {{20190811, added}, {20190813, changed}, {20190820, removed}, {20190830, added}}},
        MergeCase{.name = "OursChangesInAnyOrderStayAsTheyAre",
                  .base = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .ours = {{20190830, 2, "x"}, {20190814, 3, ""}, {20190802, 1, ""}},
                  .theirs = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .merged = {{20190830, 2, "x"}, {20190814, 3, ""}, {20190802, 1, ""}}},
        // Both sides change a day.
        MergeCase{.name = "BothMakeTheSameChange",
                  .base = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .ours = {{20190813, 2, "Dentist"}, {20190815, 1, ""}},
                  .theirs = {{20190813, 2, "Dentist"}, {20190815, 1, ""}},
                  .merged = {{20190813, 2, "Dentist"}, {20190815, 1, ""}}},
        MergeCase{.name = "BothChangeANoteDifferently",
                  .base = {{20190812, 1, ""}, {20190813, 1, "Dentist"}},
                  .ours = {{20190812, 1, ""}, {20190813, 1, "Dentist at 9"}},
                  .theirs = {{20190812, 1, ""}, {20190813, 1, "Dentist at 10"}},
                  .merged = {{20190812, 1, ""}, {20190813, 1, "Dentist at 9"}},
                  .set_aside = {{20190813, 1, "Dentist at 10"}},
                  .conflicts = {{20190813, both_changed}}},
        MergeCase{.name = "BothCycleAKindDifferently",
                  .base = {{20190813, 1, ""}},
                  .ours = {{20190813, 2, ""}},
                  .theirs = {{20190813, 3, ""}},
                  .merged = {{20190813, 2, ""}},
                  .set_aside = {{20190813, 3, ""}},
                  .conflicts = {{20190813, both_changed}}},
        MergeCase{.name = "AKindOnOneSideAndANoteOnTheOtherConflict",
                  .base = {{20190813, 1, ""}},
                  .ours = {{20190813, 2, ""}},
                  .theirs = {{20190813, 1, "Dentist"}},
                  .merged = {{20190813, 2, ""}},
                  .set_aside = {{20190813, 1, "Dentist"}},
                  .conflicts = {{20190813, both_changed}}},
        MergeCase{.name = "BothMarkANewDayDifferently",
                  .base = {},
                  .ours = {{20190813, 1, ""}},
                  .theirs = {{20190813, 2, "Dentist"}},
                  .merged = {{20190813, 1, ""}},
                  .set_aside = {{20190813, 2, "Dentist"}},
                  .conflicts = {{20190813, both_changed}}},
        MergeCase{.name = "OursRemovesWhatTheirsChanges",
                  .base = {{20190813, 1, "Dentist"}, {20190814, 1, ""}},
                  .ours = {{20190814, 1, ""}},
                  .theirs = {{20190813, 1, "Dentist at 9"}, {20190814, 1, ""}},
                  .merged = {{20190814, 1, ""}},
                  .set_aside = {{20190813, 1, "Dentist at 9"}},
                  .conflicts = {{20190813, ours_removed}}},
        MergeCase{.name = "TheirsRemovesWhatOursChanges",
                  .base = {{20190813, 1, ""}, {20190814, 1, ""}},
                  .ours = {{20190813, 2, ""}, {20190814, 1, ""}},
                  .theirs = {{20190814, 1, ""}},
                  .merged = {{20190813, 2, ""}, {20190814, 1, ""}},
                  .conflicts = {{20190813, theirs_removed}}},
        // Clear All is a removal of every day, merged day by day.
        MergeCase{.name = "OursClearsAllTheirsEdits",
                  .base = {{20190813, 1, ""}, {20190814, 1, ""}, {20190815, 2, ""}, {20190817, 1, ""}},
                  .ours = {},
                  .theirs = {{20190813, 1, ""}, {20190814, 2, ""}, {20190815, 2, "Dentist"}, {20190816, 1, ""}},
                  .merged = {{20190816, 1, ""}},
                  .set_aside = {{20190814, 2, ""}, {20190815, 2, "Dentist"}},
                  .taken = {{20190816, added}},
                  .conflicts = {{20190814, ours_removed}, {20190815, ours_removed}}},
        MergeCase{.name = "TheirsClearsAllOursEdits",
                  .base = {{20190813, 1, ""}, {20190814, 1, ""}, {20190815, 2, ""}, {20190817, 1, ""}},
                  .ours = {{20190813, 1, ""}, {20190814, 3, ""}, {20190815, 2, "Dentist"}, {20190816, 1, ""}},
                  .theirs = {},
                  .merged = {{20190814, 3, ""}, {20190815, 2, "Dentist"}, {20190816, 1, ""}},
                  .taken = {{20190813, removed}},
                  .conflicts = {{20190814, theirs_removed}, {20190815, theirs_removed}}},
        // The first run has no base: every day on either side is new.
        MergeCase{.name = "EmptyBaseTakesTheirsOtherDays",
                  .base = {},
                  .ours = {{20190820, 1, ""}, {20190813, 3, "a"}},
                  .theirs = {{20190813, 3, "a"}, {20190814, 2, ""}, {20190801, 1, ""}},
                  .merged = {{20190820, 1, ""}, {20190813, 3, "a"}, {20190801, 1, ""}, {20190814, 2, ""}},
                  .taken = {{20190801, added}, {20190814, added}}},
        // At most 100 marks: ours first, then theirs' new days in date order.
        MergeCase{.name = "TheirsDaysPastTheHundredthAreSetAside",
                  .base = filler(0, 97),
                  .ours = joined(filler(0, 97), {{20190820, 1, ""}, {20190821, 1, ""}}),
                  .theirs = joined(filler(0, 97), {{20190815, 2, "b"}, {20190812, 1, "a"}, {20190830, 3, ""}}),
                  .merged = joined(filler(0, 97), {{20190820, 1, ""}, {20190821, 1, ""}, {20190812, 1, "a"}}),
                  .set_aside = {{20190815, 2, "b"}, {20190830, 3, ""}},
                  .taken = {{20190812, added}},
                  .over_limit = {20190815, 20190830}},
        MergeCase{.name = "FullOursSetsAsideEveryNewDayOfTheirs",
                  .base = filler(0, 97),
                  .ours = joined(filler(0, 97), {{20190801, 1, ""}, {20190802, 1, ""}, {20190803, 1, ""}}),
                  .theirs = joined(filler(0, 97), {{20190811, 1, ""}, {20190810, 2, "x"}}),
                  .merged = joined(filler(0, 97), {{20190801, 1, ""}, {20190802, 1, ""}, {20190803, 1, ""}}),
                  .set_aside = {{20190810, 2, "x"}, {20190811, 1, ""}},
                  .over_limit = {20190810, 20190811}},
        MergeCase{.name = "TheirsRemovalsMakeRoomForTheirsNewDays",
                  .base = filler(0, 100),
                  .ours = filler(0, 100),
                  .theirs = joined(filler(2, 98), {{20190815, 1, ""}, {20190812, 1, ""}}),
                  .merged = joined(filler(2, 98), {{20190812, 1, ""}, {20190815, 1, ""}}),
                  .taken = {{filler(0, 1)[0].day, removed},
                            {filler(1, 1)[0].day, removed},
                            {20190812, added},
                            {20190815, added}}},
        MergeCase{.name = "ConflictsAndDaysPastTheLimitAreSetAsideInDateOrder",
                  .base = joined(filler(0, 97), {{20190820, 1, ""}}),
                  .ours = joined(filler(0, 97), {{20190820, 2, ""}, {20190821, 1, ""}, {20190822, 1, ""}}),
                  .theirs = joined(filler(0, 97), {{20190825, 1, ""}, {20190820, 3, "c"}, {20190819, 1, ""}}),
                  .merged = joined(filler(0, 97), {{20190820, 2, ""}, {20190821, 1, ""}, {20190822, 1, ""}}),
                  .set_aside = {{20190819, 1, ""}, {20190820, 3, "c"}, {20190825, 1, ""}},
                  .conflicts = {{20190820, both_changed}},
                  .over_limit = {20190819, 20190825}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Two-way, for a sync tool's conflict copy ---

class MergeMarksWithoutBase : public ::testing::TestWithParam<MergeCase> {};

// These rows leave base empty and the merge is not given one, so a day missing from one side can't
// be told from a removed day. It counts as new on the other side, and no removal is expected.
TEST_P(MergeMarksWithoutBase, TakesWhatOursLacksAndSetsAsideWhatDiffers)
{
    const MergeCase& c = GetParam();
    const MarkMerge result = merge_marks_without_base(table_of(c.ours), table_of(c.theirs));
    expect_merge(c, result);
    // The empty base makes every mark of either side a change: all of ours must be in the merged
    // table, and each mark of theirs must be there or set aside.
    expect_no_change_lost({}, c.ours, c.theirs, result);
}

// Days that differ are reported as changed on both sides, as there is no base to show which side
// moved. In the last row ours has 99 marks, so one place is free: 10 August takes it, although
// theirs lists the 12th first, and the 12th is set aside.
INSTANTIATE_TEST_SUITE_P(
    Copies, MergeMarksWithoutBase,
    ::testing::Values(MergeCase{.name = "SameMarksInAnotherOrderGiveOursAsItIs",
                                .ours = {{20190820, 1, ""}, {20190813, 2, "Dentist"}},
                                .theirs = {{20190813, 2, "Dentist"}, {20190820, 1, ""}},
                                .merged = {{20190820, 1, ""}, {20190813, 2, "Dentist"}}},
                      MergeCase{.name = "DayOfOursAloneStays",
                                .ours = {{20190813, 1, ""}, {20190814, 3, ""}},
                                .theirs = {{20190814, 3, ""}},
                                .merged = {{20190813, 1, ""}, {20190814, 3, ""}}},
                      MergeCase{
                          .name = "DaysOfTheirsAloneComeInInDateOrder",
                          .ours = {{20190820, 1, ""}, {20190813, 1, ""}},
                          .theirs = {{20190815, 2, ""}, {20190813, 1, ""}, {20190811, 1, "a"}},
                          .merged = {{20190820, 1, ""}, {20190813, 1, ""}, {20190811, 1, "a"}, {20190815, 2, ""}},
                          .taken = {{20190811, added}, {20190815, added}}},
                      MergeCase{.name = "EmptyOursTakesAllOfTheirs",
                                .ours = {},
                                .theirs = {{20190815, 2, ""}, {20190811, 1, ""}},
                                .merged = {{20190811, 1, ""}, {20190815, 2, ""}},
                                .taken = {{20190811, added}, {20190815, added}}},
                      MergeCase{.name = "DifferingDayKeepsOursAndSetsTheirsAside",
                                .ours = {{20190813, 1, "Dentist at 9"}, {20190814, 1, ""}},
                                .theirs = {{20190813, 1, "Dentist at 10"}, {20190814, 3, ""}},
                                .merged = {{20190813, 1, "Dentist at 9"}, {20190814, 1, ""}},
                                .set_aside = {{20190813, 1, "Dentist at 10"}, {20190814, 3, ""}},
                                .conflicts = {{20190813, both_changed}, {20190814, both_changed}}},
                      MergeCase{.name = "DaysPastTheHundredthAreSetAside",
                                .ours = filler(0, 99),
                                .theirs = {{20190812, 1, ""}, {20190810, 2, "x"}},
                                .merged = joined(filler(0, 99), {{20190810, 2, "x"}}),
                                .set_aside = {{20190812, 1, ""}},
                                .taken = {{20190810, added}},
                                .over_limit = {20190812}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
