// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's start and close with its mark file: where the file lives, reading it before
// the grid is built, writing it during the session and at the close. What the user must hear about it (a file
// that could not be read or written, a copy kept aside) is shown in a box titled "Tolve".

#include "store/mark_file.h"

namespace tolve {

class WindowSet;

// The read at start-up, before any window: what could not be read is said before the grid
// shows.
void load_marks(MarkFile& file, MarkTable& marks);

// The write at the close. What it has to tell is shown once the marks are safe somewhere,
// so that the box may wait as long as the user likes.
void save_marks_at_close(MarkFile& file, WindowSet& windows, const MarkTable& marks);

// A save during the session, soon after a change of the marks; a failure is shown once,
// not at every save, and the next save or the close tries again.
void save_marks_during_session(MarkFile& file, WindowSet& windows, const MarkTable& marks);

}  // namespace tolve
