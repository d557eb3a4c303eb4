// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry: sets the anchor to today, reads the mark file, builds the grid and
// stays in the wheel loop until the main window closes.

#include "store/mark_file.h"

#include <functional>

namespace tolve {

struct CalendarState;
class WindowSet;

// Reads the mark file into the table.
using LoadMarks = std::function<void(MarkTable&)>;

// Where the mark file may live: beside the running program, or in the per-user data folder
// when the program may not write there. No lock folder: enough to read the marks.
MarkFilePlaces mark_file_places();

// The same with this user's local folder on this machine for the lock, for a session.
MarkFilePlaces session_mark_file_places();

void start_up(CalendarState& state, WindowSet& windows, const LoadMarks& load_marks);

}  // namespace tolve
