// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_table.h"

#include <unordered_set>

namespace tolve {

namespace {

// Keeps three parallel columns packed, so that the first free key ends the used slots. Removal and
// clearing empty slots through one helper, which resets all three columns together. Counting stops
// at the first free key, and the check uses that count to tell which slots must be used and which
// free.
void free_slot(MarkTable& table, int slot)
{
    table.mark_keys[slot] = no_date_key;
    table.mark_kinds[slot] = 0;
    table.mark_notes[slot].clear();
}

}  // namespace

void remove_mark(MarkTable& table, int slot)
{
    free_slot(table, slot);
    for (int i = slot + 1; i < max_marks; ++i) {
        // With keys 5, 7, 9 and slot 0 removed, 7 and 9 move to slots 0 and 1 and slot 2 is freed;
        // the free slot 3 then ends the loop.
        if (table.mark_keys[i] == no_date_key)
            break;
        table.mark_keys[i - 1] = table.mark_keys[i];
        table.mark_kinds[i - 1] = table.mark_kinds[i];
        table.mark_notes[i - 1] = std::move(table.mark_notes[i]);
        free_slot(table, i);
    }
}

void clear_marks(MarkTable& table)
{
    for (int i = 0; i < max_marks; ++i)
        free_slot(table, i);
}

int mark_count(const MarkTable& table)
{
    for (int i = 0; i < max_marks; ++i) {
        if (table.mark_keys[i] == no_date_key)
            return i;
    }
    return max_marks;
}

std::string invariant_violation(const MarkTable& table)
{
    const int n = mark_count(table);
    std::unordered_set<DateKey> seen;
    // This loop also reaches slot 100, which mark_count does not visit.
    for (int i = 0; i < mark_table_columns_size; ++i) {
        const std::string slot = "slot " + std::to_string(i);
        if (i < n) {
            if (table.mark_keys[i] <= 0)
                return slot + " is used but holds a key that is not positive";
            if (table.mark_kinds[i] < 1 || table.mark_kinds[i] > 3)
                return slot + " is used but holds kind " + std::to_string(table.mark_kinds[i]);
            if (!seen.insert(table.mark_keys[i]).second)
                return slot + " repeats the key " + std::to_string(table.mark_keys[i]);
        } else if (table.mark_keys[i] != no_date_key || table.mark_kinds[i] != 0 || !table.mark_notes[i].empty()) {
            return slot + " should be free but holds something (a gap in the table)";
        }
    }
    return {};
}

}  // namespace tolve
