// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of the calendar: three parallel columns, one slot index for all three.
// Slots 0..99 are used; slot 100 exists but always stays free. The used slots are
// always 0..n-1 (no gaps), in the order the marks were added.

#include "date_key.h"

#include <array>
#include <cstdint>
#include <string>

namespace tolve {

using MarkKind = std::int16_t;  // 1, 2 or 3 in a used slot, 0 in a free one

inline constexpr int mark_table_columns_size = 101;
inline constexpr int max_marks = 100;

struct MarkTable {
    std::array<DateKey, mark_table_columns_size> mark_keys{};
    std::array<MarkKind, mark_table_columns_size> mark_kinds{};
    std::array<std::string, mark_table_columns_size> mark_notes{};  // UTF-8

    bool operator==(const MarkTable&) const = default;
};

// Frees the slot and moves every later mark down by one, closing the gap.
void remove_mark(MarkTable& table, int slot);

// Frees slots 0..99.
void clear_marks(MarkTable& table);

// The number of marks: the index of the first free slot (100 when none is free).
int mark_count(const MarkTable& table);

// Empty when the table keeps its invariants (no gaps; used slots hold a key > 0 and a
// kind 1..3, free slots key 0, kind 0 and no note; no key twice; slot 100 free),
// else a sentence naming the first broken one.
std::string invariant_violation(const MarkTable& table);

}  // namespace tolve
