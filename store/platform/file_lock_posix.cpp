// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_lock.h"

#include "store/platform/lock_details.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

QString error_text(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The lock file of another process, which may be in the middle of writing it.
void read_holder(int fd, QString* pid, QString* host)
{
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    if (got > 0)
        read_lock_details(QByteArray(buffer, got), pid, host);
}

bool same_entry(int fd, const QByteArray& path)
{
    struct stat open_one {};
    struct stat named {};
    return ::fstat(fd, &open_one) == 0 && ::stat(path.constData(), &named) == 0 &&
           open_one.st_dev == named.st_dev && open_one.st_ino == named.st_ino;
}

}  // namespace

QString this_host_name()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

std::optional<FileLock::Result> FileLock::take_once(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    bool writable = true;
    bool folder = false;
    // No links followed: a link planted in a shared folder must not make the calendar
    // write its details into another file.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        writable = false;  // another user's lock file: it can still be locked
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0 && errno == EISDIR) {
        folder = true;
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        failure_ = error_text(errno);
        return Result::failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK && !folder)
            read_holder(fd, &holder_pid_, &holder_host_);
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Result::held;
        failure_ = error_text(error);
        return Result::failed;
    }
    if (!same_entry(fd, name)) {
        ::close(fd);
        return std::nullopt;
    }
    handle_ = fd;
    path_ = path;
    owns_file_ = writable && !folder;
    if (owns_file_) {
        const QByteArray details = lock_details(static_cast<qulonglong>(::getpid()), this_host_name());
        // Information only: a failure here changes nothing about the lock.
        const bool recorded = ::ftruncate(fd, 0) == 0 &&
                              ::pwrite(fd, details.constData(), details.size(), 0) == details.size();
        // The runtime folder's files may be cleaned away after some hours unless they carry
        // the sticky bit; a lock cleaned away while held would let a second copy in.
        const bool kept = ::fchmod(fd, 0644 | S_ISVTX) == 0;
        static_cast<void>(recorded);
        static_cast<void>(kept);
    }
    return Result::taken;
}

void FileLock::release()
{
    if (handle_ == no_handle)
        return;
    // Removed while still locked, so that no one takes the lock on the old file.
    if (owns_file_)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(static_cast<int>(handle_));
    handle_ = no_handle;
    owns_file_ = false;
}

}  // namespace tolve
