// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marked-dates list as plain values: which slots it shows in which order, what each
// row reads, and where the grid goes when a row is chosen.

#include "date_key.h"
#include "mark_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tolve {

// Every used slot of 0..99 (key above 0) exactly once, in ascending date order. Slots
// need not be contiguous; two slots with the same key (a hand-edited mark file) both
// appear, the lower slot first.
std::vector<int> marked_dates_order(const MarkTable& table);

// The row of one mark: the date right-aligned in 11 characters, four spaces, the note on
// one line, its line breaks shown as "↵" and a long note cut as shown_note cuts it.
std::string list_row_text(DateKey key, const std::string& note);

// The anchor that shows this day: the day itself, or, when the grid around it would leave
// the date range (January of the year 100, the last weeks of 9999), the nearest day whose
// grid still fits and shows it; for the few days that no grid inside the range can show,
// the nearest day whose grid fits. Nothing for a day outside the range.
std::optional<Date> jump_anchor(Date day);

}  // namespace tolve
