// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_rules.h"

#include <utility>

namespace tolve {

namespace {

void put_mark(MarkTable& table, int slot, DateKey key, std::string note)
{
    table.mark_keys[slot] = key;
    table.mark_kinds[slot] = 1;
    table.mark_notes[slot] = std::move(note);
}

}  // namespace

DaySlot find_day_slot(const MarkTable& table, DateKey key)
{
    // The free test comes first, so slot 99 free or holding the day itself is never "full".
    for (int s = 0; s < max_marks; ++s) {
        if (table.mark_keys[s] == no_date_key)
            return {SlotSearch::free, s};
        if (table.mark_keys[s] == key)
            return {SlotSearch::found, s};
    }
    return {SlotSearch::full, -1};
}

std::optional<int> slot_of_day(const MarkTable& table, DateKey key)
{
    const DaySlot day = find_day_slot(table, key);
    if (day.outcome != SlotSearch::found)
        return std::nullopt;
    return day.slot;
}

ClickResult cycle_mark(MarkTable& table, DateKey key)
{
    const DaySlot day = find_day_slot(table, key);
    switch (day.outcome) {
    case SlotSearch::full: return {ClickOutcome::table_full, -1};
    case SlotSearch::free: put_mark(table, day.slot, key, {}); return {ClickOutcome::marked, day.slot};
    case SlotSearch::found: break;
    }
    const int s = day.slot;
    if (!table.mark_notes[s].empty())
        return {ClickOutcome::shows_note, s};
    if (table.mark_kinds[s] == 1 || table.mark_kinds[s] == 2) {
        ++table.mark_kinds[s];
        return {ClickOutcome::kind_up, s};
    }
    remove_mark(table, s);
    return {ClickOutcome::unmarked, -1};
}

NoteResult store_note(MarkTable& table, DateKey key, std::string note)
{
    const DaySlot day = find_day_slot(table, key);
    switch (day.outcome) {
    case SlotSearch::full: return {NoteOutcome::table_full, -1};
    case SlotSearch::free: put_mark(table, day.slot, key, std::move(note)); return {NoteOutcome::marked, day.slot};
    case SlotSearch::found: break;
    }
    table.mark_notes[day.slot] = std::move(note);
    return {NoteOutcome::stored, day.slot};
}

bool unmark_day(MarkTable& table, DateKey key)
{
    const std::optional<int> slot = slot_of_day(table, key);
    if (!slot)
        return false;
    remove_mark(table, *slot);
    return true;
}

}  // namespace tolve
