// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid.h"

#include "calendar_words.h"
#include "mark_rules.h"
#include "note_text.h"
#include "texts.h"

namespace tolve {

using namespace std::chrono;

int grid_offset_days(Date anchor)
{
    const DateFields f = fields_of(anchor);
    return 7 * (f.day / 7) + iso_weekday(anchor) + 13;
}

Date grid_start_for(Date anchor)
{
    return anchor - days{grid_offset_days(anchor)};
}

int band_month_for(int anchor_month)
{
    return ((anchor_month + 1) % 12) + 1;
}

bool grid_fits_range(Date anchor)
{
    if (!in_supported_range(anchor))
        return false;
    const Date start = grid_start_for(anchor);
    return in_supported_range(start) && in_supported_range(start + days{grid_cells - 1});
}

namespace {

std::array<std::string, 6> letters_of(const std::string& abbrev)
{
    // Whole characters: "MÄR" spells M, Ä, R.
    const std::vector<std::string> letters = utf8_characters(abbrev);
    const std::string first = letters.empty() ? std::string() : letters.front();
    const std::string second = letters.size() > 1 ? letters[1] : std::string();
    const std::string last = letters.empty() ? std::string() : letters.back();
    return {first, second, last, first, second, last};
}

CellPicture picture_for(MarkKind kind)
{
    switch (kind) {
    case 1: return CellPicture::kind1;
    case 2: return CellPicture::kind2;
    default: return CellPicture::kind3;
    }
}

}  // namespace

GridView compute_grid(const CalendarState& state, Date today)
{
    GridView view;
    const DateFields anchor = fields_of(state.anchor_date);
    view.year_text = decimal_text(anchor.year);
    const CalendarWords& words = calendar_words();
    view.month_text = words.month_names[anchor.month - 1];
    view.month_short_text = words.month_short_names[anchor.month - 1];

    const int letter_months[4] = {anchor.month - 1, anchor.month % 12, (anchor.month + 10) % 12,
                                  (anchor.month + 1) % 12};
    for (int column = 0; column < 4; ++column)
        view.month_letters[column] = letters_of(words.month_letters[letter_months[column]]);

    view.grid_start = grid_start_for(state.anchor_date);
    view.band_month = band_month_for(anchor.month);
    view.today_key = make_date_key(today);
    view.today_index = -1;

    int focus_index = state.focus_index;
    int first_marked = -1;
    for (int i = 0; i < grid_cells; ++i) {
        CellLook& cell = view.cells[i];
        cell.date = view.grid_start + days{i};
        const DateFields f = fields_of(cell.date);
        cell.key = make_date_key(f.year, f.month, f.day);
        cell.caption = decimal_text(f.day);

        if (cell.key == state.focus_key)
            focus_index = i;
        if (cell.key == view.today_key) {
            cell.back = CellBack::cyan;
            cell.is_today = true;
            view.today_index = i;
        }

        if (const std::optional<int> slot = slot_of_day(state.marks, cell.key)) {
            cell.mark_kind = state.marks.mark_kinds[*slot];
            cell.tooltip = shown_note(state.marks.mark_notes[*slot]);
            // Today keeps its cyan cell and upright figure; only other days show a picture.
            if (!cell.is_today) {
                cell.font_points = 20;
                cell.italic = true;
                cell.picture = picture_for(cell.mark_kind);
                if (first_marked < 0)
                    first_marked = i;
            }
        } else if (!cell.is_today) {
            const bool anchor_band = f.month == anchor.month || f.month == view.band_month;
            cell.back = anchor_band != state.band_flag ? CellBack::green : CellBack::white;
        }
    }

    // focus_key wins, then the caller's index, then the first marked day, then today, then cell 0.
    if (focus_index < 0 || focus_index >= grid_cells)
        focus_index = first_marked;
    if (focus_index < 0)
        focus_index = view.today_index >= 0 ? view.today_index : 0;
    view.focus_index = focus_index;
    return view;
}

}  // namespace tolve
