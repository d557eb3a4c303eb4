// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kernel lock held on an open lock file (flock on POSIX, LockFileEx on Windows). The
// kernel releases it however the process ends, so a lock left by a killed copy, an empty or
// garbled lock file never blocks; there is nothing to flush to disk when it is taken. The
// file holds the owner's process id and host name for people and for the message of a
// second copy, never to decide who holds the lock. A folder in the lock file's place is
// locked itself. Each platform has its own implementation beside this header; the tries
// across a replaced lock file are file_lock.cpp's.

#include <QString>

#include <optional>

namespace tolve {

class FileLock {
public:
    enum class Result {
        taken,
        held,    // a running process holds it
        failed,  // no lock can be had here; see failure()
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Tries once, without waiting.
    Result take(const QString& path);
    // Gives the lock up and removes the lock file this process wrote.
    void release();
    bool taken() const { return handle_ != no_handle; }

    // After Result::held: who holds it, as the lock file says; empty when it says nothing.
    QString holder_host() const { return holder_host_; }
    QString holder_pid() const { return holder_pid_; }
    // After Result::failed.
    QString failure() const { return failure_; }

private:
    // One try, the platform's own: the lock taken, held or failed, or nothing when the lock
    // file was replaced meanwhile and take tries again.
    std::optional<Result> take_once(const QString& path);

    // The open lock file: a descriptor, or on Windows a HANDLE.
    static constexpr qintptr no_handle = -1;
    qintptr handle_ = no_handle;
    QString path_;
    bool owns_file_ = false;  // it wrote its own details into a lock file
    QString holder_host_;
    QString holder_pid_;
    QString failure_;
};

// The name of this machine, as the lock file records it.
QString this_host_name();

// The name of the lock of the file at `path` in a folder of locks: tolve-<32 hexadecimal
// digits>.lock, from the file's canonical absolute path, so that every spelling of that path
// and every link to the file or its folder gives the same lock (on Windows also whatever
// the case of its letters). The file need not exist yet; its folder is followed then.
QString lock_name_for(const QString& path);

}  // namespace tolve
