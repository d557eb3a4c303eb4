// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's own picture of the thirteen-week grid, worked out from the calendar's rules
// alone and never from the code that builds the window's grid, so that a fault in either
// the computation or its application to the window shows as a difference.
//
// The grid starts on the Monday 7 * (day div 7) + weekday + 13 days before the anchor; the
// anchor month and the second month after it are green and the other two white, or the other
// way round once the bands have been flipped; today is cyan; a marked day that is not today
// shows its kind's picture in 20-point italic figures and keeps whatever colour its cell had.

#include "core/date_key.h"
#include "core/mark_table.h"

#include <array>
#include <optional>
#include <string>

namespace tolve::testing {

inline constexpr int model_cells = 91;

enum class ModelBack { kept, cyan, green, white };
enum class ModelPicture { none, kind1, kind2, kind3 };

struct ModelCell {
    Date date{};
    std::string caption;  // " 1" .. " 31"
    ModelPicture picture = ModelPicture::none;
    int font_points = 11;
    bool italic = false;
    bool marked = false;
    std::string note;  // the tooltip's text, when marked
    ModelBack back = ModelBack::kept;
};

// The month letters: the anchor month, the month after it, the month before it and the
// second month after it, in this order, each read top to bottom.
inline constexpr int model_letter_months = 4;

struct ModelGrid {
    Date start{};
    std::string year_text;                                   // " 2019"
    std::string month_text;                                  // "August"
    std::array<std::string, model_letter_months> letters{};  // "AUG", "SEP", "JUL", "OCT"
    int today_cell = -1;
    std::array<ModelCell, model_cells> cells{};
};

// The grid around this anchor, with the bands flipped or not, today and the marks.
ModelGrid model_grid(Date anchor, bool bands_flipped, Date today, const MarkTable& marks);

// Empty when the grid around this anchor lies inside the calendar's date range, else why not.
std::string model_grid_range_fault(Date anchor);

// The anchor a step of this many months moves to, keeping the day of month where the target
// month has it and else taking its last day; nothing when the grid there would leave the
// calendar's dates, so that the step is refused.
std::optional<Date> model_stepped_anchor(Date anchor, int months);

}  // namespace tolve::testing
