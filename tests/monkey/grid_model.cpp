// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/grid_model.h"

#include <algorithm>

namespace tolve::testing {
namespace {

using namespace std::chrono;

// Computes the expected grid from an anchor date, and the anchor that a step of months leads to.
// start_for() fixes the first cell, and model_grid() dates, marks and colours every cell from
// there. The range check and the stepping rely on the same start_for(), so a change to it also
// changes which steps are refused. Nothing is kept between calls.
const char* const month_names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const month_abbrevs[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Months counted 0 = January; the month `ahead` months after `month` (ahead may be negative).
int month_after(int month, int ahead)
{
    // The % of a negative number is negative or zero in C++, hence the second round: January and
    // -1 give -1, then 11, December.
    return ((month + ahead) % 12 + 12) % 12;
}

// Monday = 1 .. Sunday = 7.
int weekday_of(Date date)
{
    const unsigned c = weekday{date}.c_encoding();  // Sunday = 0
    return c == 0 ? 7 : static_cast<int>(c);
}

// The result is a Monday 14 to 48 days before the anchor. It can move within a month: Monday 5
// August 2019 goes back 0 + 1 + 13 days to 22 July, but Wednesday 7 August goes back 7 + 3 + 13 to
// 15 July.
Date start_for(Date anchor)
{
    const int day = static_cast<int>(static_cast<unsigned>(year_month_day{anchor}.day()));
    return anchor - days{7 * (day / 7) + weekday_of(anchor) + 13};
}

// The first slot of the day's key decides; a free slot ends the search.
int slot_of(const MarkTable& marks, DateKey key)
{
    for (int s = 0; s < max_marks; ++s) {
        if (marks.mark_keys[s] == 0)
            return -1;
        if (marks.mark_keys[s] == key)
            return s;
    }
    return -1;
}

}  // namespace

ModelGrid model_grid(Date anchor, bool bands_flipped, Date today, const MarkTable& marks)
{
    const year_month_day a{anchor};
    const int anchor_month = static_cast<int>(static_cast<unsigned>(a.month())) - 1;

    ModelGrid grid;
    grid.start = start_for(anchor);
    grid.year_text = " " + std::to_string(static_cast<int>(a.year()));
    grid.month_text = month_names[anchor_month];
    const int letter_months[] = {0, 1, -1, 2};
    for (int column = 0; column < model_letter_months; ++column)
        grid.letters[column] = month_abbrevs[month_after(anchor_month, letter_months[column])];

    // These count from 0, hence the month - 1 below. A November anchor gives 10 and 0, and 91 days
    // are too few for a month number to recur in another year.
    const int green_months[] = {anchor_month, month_after(anchor_month, 2)};
    for (int i = 0; i < model_cells; ++i) {
        ModelCell& cell = grid.cells[i];
        cell.date = grid.start + days{i};
        const year_month_day d{cell.date};
        const int year = static_cast<int>(d.year());
        const int month = static_cast<int>(static_cast<unsigned>(d.month()));
        const int day = static_cast<int>(static_cast<unsigned>(d.day()));
        cell.caption = " " + std::to_string(day);
        const bool is_today = cell.date == today;
        if (is_today)
            grid.today_cell = i;

        const int slot = slot_of(marks, year * 10000 + month * 100 + day);
        if (slot >= 0) {
            cell.marked = true;
            cell.note = marks.mark_notes[slot];
        }
        // Today is tested first, so a marked today keeps its mark and note but gets no picture or
        // italics.
        if (is_today) {
            cell.back = ModelBack::cyan;
        } else if (cell.marked) {
            const MarkKind kind = marks.mark_kinds[slot];
            cell.picture = kind == 1 ? ModelPicture::kind1 : kind == 2 ? ModelPicture::kind2 : ModelPicture::kind3;
            cell.font_points = 20;
            cell.italic = true;
        } else {
            const bool green_month = month - 1 == green_months[0] || month - 1 == green_months[1];
            // The != acts as an exclusive or: flipping turns green months white and the others
            // green.
            cell.back = green_month != bands_flipped ? ModelBack::green : ModelBack::white;
        }
    }
    return grid;
}

std::string model_grid_range_fault(Date anchor)
{
    const Date first{year{100} / January / 1};
    const Date last{year{9999} / December / 31};
    const Date start = start_for(anchor);
    // The last cell is 90 days after the first. Every anchor in January of the year 100 fails, as
    // its grid starts in the year before.
    if (start < first || start + days{model_cells - 1} > last)
        return "the grid around its anchor would run past the calendar's dates";
    return {};
}

std::optional<Date> model_stepped_anchor(Date anchor, int months)
{
    const year_month_day a{anchor};
    const year_month target = year_month{a.year(), a.month()} + std::chrono::months{months};
    if (target.year() < year{100} || target.year() > year{9999})
        return std::nullopt;
    const day last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    // Without the limit, 31 January plus one month would run over into March; in 2019 it gives 28
    // February.
    const Date next{target / std::min(a.day(), last)};
    // The year test above still lets through anchors near either end whose grid would overrun.
    if (!model_grid_range_fault(next).empty())
        return std::nullopt;
    return next;
}

}  // namespace tolve::testing
