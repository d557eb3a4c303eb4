// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running calendar per mark file. The copy that holds the file's lock listens on a
// channel named after the lock (a local socket on Linux, a named pipe on Windows); a second
// copy started on the same marks asks it to bring its window to the front and ends without
// touching the file. It passes on the activation token its launcher gave it, which a Wayland
// compositor wants before it lets a window come forward.
//
// Anything of this user's can connect to the channel, so the listener keeps each caller
// small: a few callers at a time (a new one pushes out the one waiting longest), a short
// time to ask, and a request of one short line. Idle or flooding callers therefore neither
// use up the calendar's handles nor keep a real second copy from its answer. The one longer
// request, an import, says its length first, is held to a bound and read within a time
// limit; it carries the file's bytes, never a path for the running copy to open.

#include "core/date_key.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tolve {

class WindowSet;

// A second copy's iCalendar import, for the running calendar to carry out.
struct ImportRequest {
    std::vector<QByteArray> texts;  // each file's bytes, taken in at once
    Date from{};                    // a recurring event's occurrences from this day
    Date to{};                      // up to this one
    int kind = 0;                   // every day's kind, 1 to 3; 0: each event's own
    bool dry_run = false;
};

struct ImportAnswer {
    enum class Outcome {
        imported,   // done (or worked out, for a dry run); `report` says what it did
        not_ical,   // nothing changed; `report` says why
        busy,       // a box or the note dialog is open there: nothing changed
        too_big,    // longer than the channel carries: nothing changed
        no_answer,  // nobody answered as a calendar would
    };
    Outcome outcome = Outcome::no_answer;
    QString report;
};

using ImportHandler = std::function<ImportAnswer(const ImportRequest&)>;

class RunningCopy {
public:
    // Without an import handler, an import request is hung up on like any unknown word.
    RunningCopy(const QString& lock_path, WindowSet& windows, ImportHandler import = {});
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // True when the channel is there for a second copy to ask.
    bool listening() const;

    // Callers connected now; never more than the listener's limit.
    int callers() const;

private:
    class Listener;  // the platform's own
    std::unique_ptr<Listener> listener_;
};

// For the second copy: brings the running copy's window to the front, or, when it does not
// answer (another user's copy, an old one), tells the user that Tolve is already open with
// the marks in `mark_file`.
void show_running_copy(const QString& lock_path, const QString& mark_file);

// For the second copy: has the running copy import `request`, waiting for its report.
ImportAnswer ask_running_copy_to_import(const QString& lock_path, const ImportRequest& request);

}  // namespace tolve
