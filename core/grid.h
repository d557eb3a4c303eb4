// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen-week grid as plain values: what every one of the 91 day cells, the month
// letters and the two displays show for a given state. The calendar window applies the
// result to its widgets; nothing here needs a widget, so tests check the whole grid
// without a window.
//
// The grid always starts on a Monday two to seven weeks before the anchor date and
// covers the month before the anchor month, the anchor month and the two months after.

#include "calendar_state.h"

#include <array>
#include <string>

namespace tolve {

inline constexpr int grid_cells = 91;
inline constexpr int grid_columns = 7;

enum class CellBack { keep, cyan, green, white };  // keep: the colour it had before
enum class CellPicture { none, kind1, kind2, kind3 };

struct CellLook {
    Date date{};
    DateKey key = no_date_key;
    std::string caption;  // " 1" .. " 31"
    CellPicture picture = CellPicture::none;
    int font_points = 11;
    bool italic = false;
    std::string tooltip;  // the day's note, a long one cut as shown_note cuts it
    CellBack back = CellBack::keep;
    bool is_today = false;
    MarkKind mark_kind = 0;  // 0 when the day is unmarked
};

// The month-letter label arrays, in the order the build fills them.
enum LetterColumn { letters_anchor = 0, letters_next = 1, letters_previous = 2, letters_second_next = 3 };

struct GridView {
    std::string year_text;   // the year display: " 2019"
    std::string month_text;  // the month display: "August"
    // Its shorter form, shown where the name is too wide for the display: "Aug".
    std::string month_short_text;
    // [column][index 0..5]: indices 0..2 on the left of the grid, 3..5 repeat them on the right.
    std::array<std::array<std::string, 6>, 4> month_letters{};
    Date grid_start{};
    int band_month = 0;
    DateKey today_key = no_date_key;
    int today_index = -1;
    int focus_index = 0;
    std::array<CellLook, grid_cells> cells{};
};

// Days between the grid's first Monday and the anchor: 14..48.
int grid_offset_days(Date anchor);
Date grid_start_for(Date anchor);

// The month two after the anchor month (11 gives 1, 12 gives 2).
int band_month_for(int anchor_month);

// True when the whole grid around this anchor lies inside the supported date range.
bool grid_fits_range(Date anchor);

// Everything one build shows. Reads anchor_date, band_flag, focus_index (the caller's
// wish, -1 for none), focus_key and the MarkTable.
GridView compute_grid(const CalendarState& state, Date today);

}  // namespace tolve
