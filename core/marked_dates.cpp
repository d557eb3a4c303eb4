// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates.h"

#include "grid.h"
#include "note_text.h"
#include "texts.h"

#include <algorithm>

namespace tolve {

std::vector<int> marked_dates_order(const MarkTable& table)
{
    std::vector<int> slots;
    for (int s = 0; s < max_marks; ++s) {
        if (table.mark_keys[s] > 0)
            slots.push_back(s);
    }
    // Stable, so equal keys keep their slot order instead of hiding one another.
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return table.mark_keys[a] < table.mark_keys[b]; });
    return slots;
}

namespace {

// A row is one line: each line break of the note (CR LF, CR or LF) shows as "↵".
std::string on_one_row(std::string_view note)
{
    std::string row;
    row.reserve(note.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < note.size() && note[i + 1] == '\n')
                ++i;
            row += "\xE2\x86\xB5";  // ↵
        } else {
            row += c;
        }
    }
    return row;
}

}  // namespace

std::string list_row_text(DateKey key, const std::string& note)
{
    return list_date_text(key) + "    " + on_one_row(shown_note(note));
}

std::optional<Date> jump_anchor(Date day)
{
    if (!in_supported_range(day))
        return std::nullopt;
    if (grid_fits_range(day))
        return day;
    // Only the first and last few months of the range are affected, so the nearest fitting
    // anchor lies within a hundred days, towards the middle of the range. The nearest one
    // that fits may already have moved the grid past the day, so prefer the nearest whose
    // grid still shows it; only days no grid in the range can show take the nearest fit.
    const std::chrono::days step{day < Date{std::chrono::year{5000} / 1 / 1} ? 1 : -1};
    const auto shows_day = [day](Date anchor) {
        const Date start = grid_start_for(anchor);
        return start <= day && day < start + std::chrono::days{grid_cells};
    };
    std::optional<Date> nearest_fit;
    Date anchor = day;
    for (int i = 0; i < 100; ++i) {
        anchor += step;
        if (!grid_fits_range(anchor))
            continue;
        if (shows_day(anchor))
            return anchor;
        if (!nearest_fit)
            nearest_fit = anchor;
    }
    return nearest_fit;
}

}  // namespace tolve
