#pragma once
// One running calendar per mark file. The copy that holds the file's lock listens on a
// local socket named after the lock; a second copy started on the same marks asks it to
// bring its window to the front and ends without touching the file.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

namespace tolve {

class Windows;

class RunningCopy : public QObject {
public:
    RunningCopy(const QString& lock_path, Windows& windows);
    ~RunningCopy() override;
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

private:
    struct Caller {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray pending;
    };

    void accept_callers();
    void read_from(int fd);
    void hang_up(int fd);

    Windows& windows_;
    QString path_;
    int listen_fd_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, Caller> callers_;
};

// For the second copy: brings the running copy's window to the front, or, when it does not
// answer (another user's copy, an old one), tells the user that Tolve is already open with
// the marks in `mark_file`.
void show_running_copy(const QString& lock_path, const QString& mark_file);

}  // namespace tolve
