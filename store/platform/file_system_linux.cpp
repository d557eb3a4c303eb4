// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_system.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

}  // namespace

std::optional<FileStamp> file_stamp(const QString& path)
{
    struct stat st {};
    if (::stat(encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{static_cast<qint64>(st.st_dev), static_cast<qint64>(st.st_ino),
                     static_cast<qint64>(st.st_size),
                     // Unsigned, so that a time past the year 2262 (a clock set far ahead)
                     // wraps instead of overflowing.
                     static_cast<qint64>(static_cast<quint64>(st.st_mtim.tv_sec) * 1000000000u +
                                         static_cast<quint64>(st.st_mtim.tv_nsec))};
}

bool may_write_in(const QString& dir)
{
    return ::access(encoded(dir).constData(), W_OK | X_OK) == 0;
}

bool may_replace(const QString& file)
{
    // Another user's file stays theirs (after one run as root, say): replacing it would take
    // it from them, it could not be made writable for the save, and in a folder with the
    // sticky bit it cannot be replaced at all.
    struct stat st {};
    if (::lstat(encoded(file).constData(), &st) != 0)
        return true;
    return ::geteuid() == 0 || st.st_uid == ::geteuid();
}

bool is_own_plain_file(const QString& path)
{
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

bool remove_file(const QString& path)
{
    return ::unlink(encoded(path).constData()) == 0;
}

bool move_aside(const QString& from, const QString& to)
{
    // Without replacing where the file system can promise it; the name is unused anyway.
    return ::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(to).constData(), RENAME_NOREPLACE) ==
               0 ||
           ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

bool paths_ignore_case()
{
    return false;
}

bool second_name(const QString& path, const QString& to)
{
    return ::link(encoded(path).constData(), encoded(to).constData()) == 0;
}

}  // namespace tolve
