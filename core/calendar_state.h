// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CalendarState is what the windows and the wheel loop share: the anchor the grid is built
// around, the keys and cells of today and of the focused day, the flags that order the
// event handlers, and the MarkTable itself. What only one window needs (the note dialog's
// day and mode, a press's day) stays in that window. Each field says who writes it.

#include "date_key.h"
#include "mark_table.h"

namespace tolve {

struct CalendarState {
    // Dates.
    Date anchor_date{};  // the date the grid is built around: start-up, the month and year
                         // steps, and a day chosen in the marked-dates list
    Date grid_start{};   // the Monday shown in cell 0: the grid build

    // Keys.
    DateKey today_key = no_date_key;  // the grid build
    DateKey focus_key = no_date_key;  // the day last focused by the user (the day cells,
                                      // the arrow keys) or chosen in the marked-dates list

    // Cells 0..90.
    int focus_index = 0;  // the cell the next build focuses: the day cells and the grid build
                          // write it; -1, written by start-up and the steps, lets the build choose
    int today_index = 0;  // today's cell, -1 when today is not in the grid: the grid build

    // Flags.
    bool band_flag = false;         // the anchor month is white, not green: start-up and the month steps
    bool skip_focus_event = false;  // set by the grid build while it moves the focus itself, so that
                                    // the day cells do not take that move for the user's
    bool list_armed = false;        // a row of the marked-dates list may be chosen: set when the list
                                    // takes the focus, cleared before the list is rebuilt
    bool quitting = false;          // the close has begun; set once, by the window set's begin_close
    bool wheel_running = false;     // the wheel loop has been entered: the wheel loop

    // Written by the day cells, the note dialog, the marked-dates window's Clear All and the
    // mark file's read at start-up.
    MarkTable marks;
};

}  // namespace tolve
