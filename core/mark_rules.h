// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each change of a day's mark does to the MarkTable, as pure functions: finding the
// day's slot, a click on the day, storing its note, removing its mark. The day cells, the
// note dialog, the grid build and the mark file's reader call these; none of them scans the
// table for a day itself.
//
// Every search visits slots 0 to 99 upward and stops at the first free slot: the table has
// no gaps, so no mark lies beyond it, and a new mark goes there. Every change keeps the
// table's invariants: a day is never held twice and no mark is written over.

#include "mark_table.h"

#include <optional>
#include <string>

namespace tolve {

enum class SlotSearch {
    found,  // the day holds the slot
    free,   // the day is unmarked; the slot is the first free one, where its mark would go
    full,   // the day is unmarked and all 100 slots hold other days
};

struct DaySlot {
    SlotSearch outcome;
    int slot;  // the day's slot, or the first free slot; -1 when the table is full
};

// A key that names no day (0 or less) is never found.
DaySlot find_day_slot(const MarkTable& table, DateKey key);

// The slot holding the day; nothing when the day is unmarked.
std::optional<int> slot_of_day(const MarkTable& table, DateKey key);

enum class ClickOutcome {
    marked,      // the day was unmarked: now kind 1 without a note, in the first free slot
    kind_up,     // kind 1 became 2, or 2 became 3
    unmarked,    // kind 3 (or any kind but 1 and 2) without a note: the mark is removed
    shows_note,  // the day has a note: nothing changes, the note is to be shown
    table_full,  // the day was unmarked and 100 days are marked: nothing changes
};

struct ClickResult {
    ClickOutcome outcome;
    int slot;  // the day's slot afterwards; -1 when it has none
};

// A left click on the day: unmarked, then kinds 1, 2, 3 and unmarked again; a day with a
// note keeps its kind. The key is a real day's (greater than 0).
ClickResult cycle_mark(MarkTable& table, DateKey key);

enum class NoteOutcome {
    stored,      // the day was marked: its note is replaced, its kind kept
    marked,      // the day was unmarked: now kind 1 with the note, in the first free slot
    table_full,  // the day was unmarked and 100 days are marked: nothing changes
};

struct NoteResult {
    NoteOutcome outcome;
    int slot;  // the day's slot afterwards; -1 when it has none
};

// Stores the day's note, marking the day when it lost its mark meanwhile. The key is a
// real day's (greater than 0).
NoteResult store_note(MarkTable& table, DateKey key, std::string note);

// Removes the day's mark and note, the later marks moving down a slot; false when the day
// had no mark, and then nothing changes.
bool unmark_day(MarkTable& table, DateKey key);

}  // namespace tolve
