// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the marks reach the disk: soon after every change of the table (a burst of changes
// gives one write, `delay` after its first change), at the close, when Qt says the program
// is about to end, and, should the program end without a close (Qt ends it with exit() when
// the X server goes away), on its way out.
// A kill or a crash therefore loses at most the changes of the last moment.
// What the user must hear about the file (one that could not be read or written, a copy kept
// aside) is shown in a box titled "Tolve".

#include "core/mark_table.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace tolve {

class MarkFile;
class WindowSet;

class MarkSaver {
public:
    using Save = std::function<void()>;

    static constexpr std::chrono::milliseconds delay{500};

    // session_save writes during the session, close_save at the close (it may show a box),
    // quiet_save on the way out (nothing may be shown then: the display can be gone).
    MarkSaver(Save session_save, Save close_save, Save quiet_save);
    ~MarkSaver();
    MarkSaver(const MarkSaver&) = delete;
    MarkSaver& operator=(const MarkSaver&) = delete;

    // The table has changed: a write follows within `delay`.
    void marks_changed();

    // The session's write now, rather than within `delay` (a second copy waits for it),
    // its notices shown after it has returned; after the close, the same as marks_changed.
    void save_now();
    // The close's write, whatever is pending.
    void save_at_close();

    // After the close has run its course: writes what it has not (a change made by a
    // handler that returned after it, or everything when the session ended before the
    // main window was ever shown).
    void finish();

private:
    static void save_at_exit();

    Save session_save_;
    Save close_save_;
    Save quiet_save_;
    QTimer timer_;
    bool changed_ = false;  // since the last write
    bool closed_ = false;   // the close has written
};

// The read at start-up, before any window: what could not be read is said, in boxes with no
// parent, before the grid shows.
void load_marks(MarkFile& file, MarkTable& marks);

// The calendar's saver of its mark file. A write during the session tells a failure once,
// not at every save, and the next save or the close tries again; the close's write tells
// what it has to once the marks are safe somewhere, so that the box may wait as long as the
// user likes; the write on the way out tells it on standard error.
std::unique_ptr<MarkSaver> mark_saver(MarkFile& file, WindowSet& windows);

}  // namespace tolve
