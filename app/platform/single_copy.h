// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running calendar per mark file. The copy that holds the file's lock listens on a
// local socket named after the lock; a second copy started on the same marks asks it to
// bring its window to the front and ends without touching the file.
//
// Anything of this user's can connect to the socket, so the listener keeps each caller
// small: a few callers at a time (a new one pushes out the one waiting longest), a short
// time to ask, and a request of a few bytes. Idle or flooding callers therefore neither
// use up the calendar's descriptors nor keep a real second copy from its answer.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace tolve {

class WindowSet;

class RunningCopy : public QObject {
public:
    RunningCopy(const QString& lock_path, WindowSet& windows);
    ~RunningCopy() override;
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // True when the socket is there for a second copy to ask.
    bool listening() const { return listen_fd_ >= 0; }

    // Callers connected now; never more than the listener's limit.
    int callers() const { return static_cast<int>(callers_.size()); }

private:
    // The notifier and the timer are children of this object, put away with deleteLater
    // since a hang-up runs inside their own signals.
    struct Caller {
        QSocketNotifier* notifier = nullptr;
        QTimer* time_limit = nullptr;
        QByteArray pending;
        std::uint64_t arrival = 0;
    };

    void accept_callers();
    bool accept_one();
    void pause_listening();
    void read_from(int fd);
    void answer(int fd);
    void hang_up(int fd);
    void hang_up_longest_waiting();

    WindowSet& windows_;
    QString path_;
    int listen_fd_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, Caller> callers_;
    std::uint64_t arrivals_ = 0;
};

// For the second copy: brings the running copy's window to the front, or, when it does not
// answer (another user's copy, an old one), tells the user that Tolve is already open with
// the marks in `mark_file`.
void show_running_copy(const QString& lock_path, const QString& mark_file);

}  // namespace tolve
