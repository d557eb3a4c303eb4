// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark file tests' view of a POSIX system: read-only is the permission bits, open files
// are listed in /proc, and another user is "nobody".
//
// The tests run as root in CI, and root writes read-only files and enters any folder. Where
// a test needs a folder or file the calendar may not touch, it runs the helper process as
// the unprivileged user "nobody" (through setpriv); run by a normal user, the helper runs as
// that user and the permission bits alone do the job.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve::test {

inline mode_t mode_of(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

// Read-only in the calendar's sense: no write bit for anyone.
inline bool read_only(const QString& path)
{
    return (mode_of(path) & 0222) == 0;
}

// Whether this process holds `path` open, or anything inside it when it is a folder.
inline bool holds_open(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files)) {
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
        if (!target.isEmpty() && (target == canonical || target.startsWith(canonical + QLatin1Char('/'))))
            return true;
    }
    return false;
}

// A folder that every user may write, each removing only their own files, as /tmp.
inline void make_shared_folder(const QString& path)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 01777), 0);
}

// The user the helper runs as when the tests have root's powers.
class OtherUser {
public:
    static bool tests_are_root() { return ::geteuid() == 0; }

    // The program and arguments that run `helper` as the other user.
    static std::pair<QString, QStringList> command(const QString& helper, const QStringList& args)
    {
        if (!tests_are_root())
            return {helper, args};
        return {QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=") + group_name(),
                            QStringLiteral("--clear-groups"), helper} +
                    args};
    }

    // A folder the other user owns and may write.
    static void give(const QString& path, mode_t mode = 0755)
    {
        if (tests_are_root()) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody()->pw_uid, nobody()->pw_gid), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    // A folder the other user may enter and read but not write.
    static void take_away(const QString& path)
    {
        if (tests_are_root()) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 0), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
        } else {
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0555), 0);
        }
    }

    // A file the other user may not even read. Only root's tests can make one: a normal
    // user's own file stays readable to its owner's helper after a chmod 0 only by luck.
    static void hide(const QString& path)
    {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 0), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }

private:
    static const passwd* nobody()
    {
        static const passwd* user = ::getpwnam("nobody");
        return user;
    }

    static QString group_name()
    {
        const group* g = ::getgrgid(nobody()->pw_gid);
        return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(nobody()->pw_gid);
    }
};

// The program and arguments that run the mark file helper with `args` as the other user.
inline std::pair<QString, QStringList> as_other_user(const QStringList& args)
{
    return OtherUser::command(QStringLiteral(MARK_FILE_HELPER), args);
}

// The program's folder, the mark file in it and the per-user folder handed to the other user,
// so that its session may save in either place until a test takes one away.
inline void give_mark_places(const QString& program_dir, const QString& file, const QString& user_dir)
{
    OtherUser::give(program_dir);
    OtherUser::give(file, 0644);
    ASSERT_TRUE(QDir().mkpath(user_dir));
    OtherUser::give(user_dir);
}

}  // namespace tolve::test
