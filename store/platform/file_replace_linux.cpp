// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

QString error_text(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool write_all(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

mode_t current_umask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

namespace {

// Writes the file open at `fd` whole, flushed and read-only; false with `error` set.
bool fill(int fd, const QString& path, const QByteArray& bytes, int* error)
{
    struct stat old {};
    const bool has_old = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode);
    // Read-only, but always readable by its owner: an old file they could not read must not
    // hand its mode on to the new one.
    const mode_t mode = has_old ? ((old.st_mode & 0555) | 0400) : (0444 & ~current_umask());
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0 && ::fchmod(fd, mode) == 0;
    // Root's save must not hand a user's file to root.
    if (ok && has_old && ::geteuid() == 0)
        ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    *error = errno;
    return ok;
}

// Gives the unnamed file open at `fd` a temporary name beside `path`: `tail` when it is
// free, else a random one. Empty, with `error` set, when it cannot be named.
QByteArray name_unnamed(int fd, const QString& path, const QString& tail, int* error)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    const QByteArray open_one = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = QFile::encodeName(path) + ".";
        if (attempt == 0 && !tail.isEmpty()) {
            name += tail.toLatin1();
        } else {
            // The first a capital or a digit, as is_temporary_name asks.
            for (int i = 0; i < 6; ++i)
                name += letters[QRandomGenerator::system()->bounded(i == 0 ? 36 : 62)];
        }
        if (::linkat(AT_FDCWD, open_one.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    *error = errno;
    return {};
}

}  // namespace

QString write_temporary_beside(const QString& path, const QByteArray& bytes, QString* failure, const QString& tail)
{
    // Written without a name where the file system allows (O_TMPFILE), and named only once
    // whole: a kill in the middle of the write leaves nothing that a start must judge.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    int error = 0;
    if (const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); fd >= 0) {
        bool ok = fill(fd, path, bytes, &error);
        QByteArray name;
        if (ok)
            name = name_unnamed(fd, path, tail, &error);
        if (::close(fd) != 0 && ok && !name.isEmpty()) {
            ::unlink(name.constData());
            *failure = error_text(errno);
            return {};
        }
        if (!name.isEmpty())
            return QFile::decodeName(name);
        if (!ok) {
            *failure = error_text(error);
            return {};
        }
        // It could not be named (no /proc): written again under a name from the start.
    }

    QByteArray name = QFile::encodeName(path) + "." + tail.toLatin1();
    int fd = tail.isEmpty() ? -1 : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        name = QFile::encodeName(path) + ".XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        *failure = error_text(errno);
        return {};
    }
    bool ok = fill(fd, path, bytes, &error);
    if (::close(fd) != 0 && ok) {
        ok = false;
        *failure = error_text(errno);
    } else if (!ok) {
        *failure = error_text(error);
    }
    if (!ok) {
        ::unlink(name.constData());
        return {};
    }
    return QFile::decodeName(name);
}

Swap swap_into_place(const QString& temporary, const QString& path, QString* replaced, QString* failure)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Swap::placed;
    if (errno != EEXIST) {
        if (errno == EINVAL || errno == ENOSYS)
            return Swap::unsupported;
        *failure = error_text(errno);
        return Swap::failed;
    }
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        *replaced = temporary;
        return Swap::exchanged;
    }
    if (errno == EINVAL || errno == ENOSYS)
        return Swap::unsupported;
    *failure = error_text(errno);
    return Swap::failed;
}

bool move_over(const QString& temporary, const QString& path, QString* failure)
{
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    *failure = error_text(errno);
    return false;
}

namespace {

bool flush_opened(int fd, QString* failure)
{
    if (fd < 0) {
        *failure = error_text(errno);
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!flushed)
        *failure = error_text(error);
    return flushed;
}

}  // namespace

bool flush_file(const QString& path, QString* failure)
{
    // Read-only is enough: fsync writes out the file, not what this descriptor wrote.
    return flush_opened(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW), failure);
}

bool flush_folder_of(const QString& path, QString* failure)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *failure = error_text(errno);
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    // A file system that cannot flush a folder at all (some network and FUSE ones) says so:
    // there is nothing more to do there, and failing every save would send every mark to the
    // per-user folder for good.
    if (flushed || error == EINVAL)
        return true;
    *failure = error_text(error);
    return false;
}

}  // namespace tolve
