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
// use up the calendar's handles nor keep a real second copy from its answer.

#include <QString>

#include <memory>

namespace tolve {

class WindowSet;

class RunningCopy {
public:
    RunningCopy(const QString& lock_path, WindowSet& windows);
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

}  // namespace tolve
