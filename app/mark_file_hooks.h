#pragma once
// The calendar's start and close with its mark file: where the file lives, reading it before
// the grid is built and writing it at the close. What the user must hear about it (a file
// that could not be read or written, a copy kept aside) is shown in a box titled "Tolve".

#include "app/start_up.h"
#include "store/mark_file.h"

namespace tolve {

struct CalendarState;
class Windows;

// Beside the program (app_dir), or in the per-user data folder when the program may not
// write there.
MarkFilePlaces mark_file_places(const CalendarState& state);

MarkFileHooks mark_file_hooks(MarkFile& file, Windows& windows);

}  // namespace tolve
