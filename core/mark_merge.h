// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Merging two versions of the marks day by day, as a synced folder needs: the file may
// have been changed by another machine since this run last read or wrote it.
//
// Each day's mark (its kind and note, or no mark) is compared on its own. A day changed on
// one side only takes that side's mark; a day changed on both sides to different marks
// keeps ours, and theirs, if it has one, is set aside so that nothing the user wrote is
// lost. The inputs keep the table's invariants (see invariant_violation).

#include "mark_table.h"

#include <string>
#include <vector>

namespace tolve {

// One day's mark outside a table: what a mark line of the file holds.
struct DayMark {
    DateKey day = no_date_key;
    MarkKind kind = 0;
    std::string note;  // UTF-8

    bool operator==(const DayMark&) const = default;
};

// What theirs did to a day whose merged mark is theirs.
enum class TakenChange {
    added,    // a day ours does not have
    changed,  // a day ours has, with another kind or note
    removed,  // a day ours has and theirs removed
};

struct TakenDay {
    DateKey day = no_date_key;
    TakenChange change = TakenChange::added;

    bool operator==(const TakenDay&) const = default;
};

// How a day was changed on both sides. Ours stays in every case.
enum class ConflictKind {
    both_changed,    // both have a mark, each changed its own way (or both made a new one)
    ours_removed,    // ours removed it, theirs changed it: the day stays unmarked, theirs set aside
    theirs_removed,  // theirs removed it, ours changed it: ours stays, nothing is set aside
};

struct MergeConflict {
    DateKey day = no_date_key;
    ConflictKind kind = ConflictKind::both_changed;

    bool operator==(const MergeConflict&) const = default;
};

struct MarkMerge {
    // Ours in its own slot order, each day as merged, the days theirs removed left out;
    // then the days theirs added, in date order. When theirs brings nothing, this is ours
    // exactly, slot for slot, so writing it gives the same bytes.
    MarkTable merged;
    // Theirs' marks that lost, in date order: those of the conflicts and those past the
    // hundredth mark.
    std::vector<DayMark> set_aside;
    // The days whose merged mark is theirs, in date order; empty exactly when merged is ours.
    std::vector<TakenDay> taken;
    // The days changed on both sides to different marks, in date order.
    std::vector<MergeConflict> conflicts;
    // The days theirs added that did not fit beside 100 marks, in date order; their marks
    // are in set_aside.
    std::vector<DateKey> over_limit;
};

// The three-way merge: base is the table as this run last read or wrote the file (a table
// without marks when there was none), ours the table now, theirs the file now.
MarkMerge merge_marks(const MarkTable& base, const MarkTable& ours, const MarkTable& theirs);

// The merge of two copies without a common base, such as a sync tool's conflict copy: a day
// on one side only is taken from it, a day that differs keeps ours and sets theirs aside.
MarkMerge merge_marks_without_base(const MarkTable& ours, const MarkTable& theirs);

}  // namespace tolve
