// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CalendarState is the one record the whole calendar shares: the anchor the grid is
// built around, the keys of today and of the focused day, the flags that order the
// event handlers, the month tables, the mark file's path and the MarkTable itself.
// Every window holds a reference to the same record and reads and writes it directly.
// Numbers use -1 for "none"; flags are bool, false for 0 and true for -1.

#include "date_key.h"
#include "mark_table.h"

#include <array>
#include <string>

namespace tolve {

struct CalendarState {
    // Dates.
    Date anchor_date{};  // the date the grid is built around
    Date grid_start{};   // the Monday shown in cell 0

    // Keys.
    DateKey today_key = no_date_key;
    DateKey work_key = no_date_key;   // scratch: written before every read
    DateKey focus_key = no_date_key;  // the day last focused by the user or chosen in the list

    // Small numbers.
    int focus_index = 0;    // day cell 0..90, -1 lets the next build choose
    int today_index = 0;    // cell of today, -1 when today is not in the grid
    int last_cell = 0;      // cell last pressed; the note dialog sets its tooltip
    int selected_slot = 0;  // MarkTable slot the note dialog works on
    int note_mode = 0;      // 1 = the note dialog edits, 2 = it shows

    // Flags.
    bool band_flag = false;  // false: anchor month green; true: anchor month white
    bool skip_focus_event = false;
    bool cell_marked = false;
    bool list_armed = false;
    bool quitting = false;
    bool wheel_running = false;

    // Texts.
    std::array<std::string, 12> month_names{};    // index 0 = January
    std::array<std::string, 12> month_abbrevs{};  // "JAN" .. "DEC"
    std::string app_dir;
    std::string mark_file_path;
    std::string note_caption;

    MarkTable marks;  // mark_keys, mark_kinds, mark_notes
};

// The English month names and upper-case abbreviations that start-up fills in.
void fill_month_tables(CalendarState& state);

}  // namespace tolve
