// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry: sets the anchor to today, finds the mark
// file, reads it, builds the grid and stays in the wheel loop until the main window closes.

#include <functional>

namespace tolve {

struct CalendarState;
class WindowSet;

// Reads the mark file into the table.
using LoadMarks = std::function<void(CalendarState&)>;

// Sets app_dir and mark_file_path from the folder of the running program.
void locate_mark_file(CalendarState& state);

void start_up(CalendarState& state, WindowSet& windows, const LoadMarks& load_marks);

}  // namespace tolve
