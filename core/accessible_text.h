// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a day cell: the whole date, whether it is today, the
// mark and the note, for instance "Thursday 1 August 2019, today, mark 2, note Dentist 10:30".
// The cell's own caption is only the day of the month, which says nothing on its own.

#include "date_key.h"
#include "mark_table.h"

#include <string>

namespace tolve {

// Everything a cell's spoken name depends on; equal values give equal names.
struct SpokenDay {
    Date date{};
    bool is_today = false;
    MarkKind kind = 0;  // 0 when the day is unmarked
    std::string note;

    bool operator==(const SpokenDay&) const = default;
};

// "Thursday 1 August 2019".
std::string spoken_date_text(Date date);

// The cell's accessible name. kind 0 means unmarked ("no mark"); an empty note is left
// out; line breaks in the note are read as spaces.
std::string accessible_cell_text(const SpokenDay& day);

// A row of the marked-dates list as it is read: "Sunday 4 August 2019, mark 2, note Dentist".
std::string accessible_row_text(Date date, MarkKind kind, const std::string& note);

}  // namespace tolve
