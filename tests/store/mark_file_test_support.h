// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders, files and helper processes for the mark file tests.
//
// The tests run as root in CI, and root writes read-only files and enters any folder. Where
// a test needs a folder or file the calendar may not touch, it runs the helper process as
// the unprivileged user "nobody" (through setpriv); run by a normal user, the helper runs as
// that user and the permission bits alone do the job.

#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "store_test_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve::test {

inline QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<" + file.errorString().toUtf8() + ">";
    return file.readAll();
}

inline void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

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

// The names in a folder, sorted, without "." and "..".
inline QStringList names_in(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QStringList names_in(const QString& dir, const QString& pattern)
{
    return QDir(dir).entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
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

// One run of the helper process; its lines are read as they come.
class Helper {
public:
    Helper(const QStringList& args, bool as_other_user = false)
    {
        const QString helper = QStringLiteral(MARK_FILE_HELPER);
        const auto [program, arguments] = as_other_user ? OtherUser::command(helper, args)
                                                        : std::pair{helper, args};
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        started_ = process_.waitForStarted(10000);
    }

    ~Helper()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    bool started() const { return started_; }
    qint64 pid() const { return process_.processId(); }

    // The next line it says, or "<none>" when it says nothing more within the time.
    QString line(int timeout_ms = 10000)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(timeout_ms))
                return QStringLiteral("<none>");
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    // Lines up to and including one that starts with `last`.
    QStringList lines_until(const QString& last)
    {
        QStringList lines;
        for (;;) {
            const QString next = line();
            lines += next;
            if (next.startsWith(last) || next == QStringLiteral("<none>"))
                return lines;
        }
    }

    void tell(const QByteArray& line)
    {
        process_.write(line + "\n");
        process_.waitForBytesWritten(10000);
    }

    void close_input() { process_.closeWriteChannel(); }

    int finish()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000))
            return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    QProcess& process() { return process_; }

private:
    QProcess process_;
    bool started_ = false;
};

inline QStringList notices_in(const QStringList& lines)
{
    QStringList notices;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("notice ")))
            notices += line.mid(7);
    }
    return notices;
}

// Files as the calendar writes them.
inline const QByteArray header = " \r\n";
inline const QByteArray two_marks = " \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=20190801 \r\n";
inline const std::vector<Mark> the_two_marks = {{20190815, 2, "Dentist 10:30"}, {20190801, 1, ""}};

// A program folder and a per-user folder in a fresh temporary folder, and one run of the
// calendar's file handling in this process.
class MarkFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        // A helper running as another user must be able to reach the folders inside.
        ASSERT_EQ(::chmod(QFile::encodeName(temp_.path()).constData(), 0755), 0);
        program_ = temp_.filePath(QStringLiteral("program"));
        user_ = temp_.filePath(QStringLiteral("user"));
        ASSERT_TRUE(QDir().mkpath(program_));
    }

    MarkFilePlaces places() const { return {program_, user_}; }
    QStringList helper_args(const char* command) const { return {QString::fromLatin1(command), program_, user_}; }
    QString program_file() const { return program_ + QStringLiteral("/tolve.ini"); }
    QString user_file() const { return user_ + QStringLiteral("/tolve.ini"); }

    // One run of the calendar's file handling in this process: claim, load, save.
    struct Run {
        std::vector<Mark> loaded;
        QStringList load_notices;
        QStringList save_notices;
    };
    Run run(const std::function<void(CalendarState&)>& while_open = {})
    {
        Run result;
        MarkFile file(places());
        EXPECT_EQ(file.claim(), MarkFileClaim::claimed);
        CalendarState state;
        result.load_notices = file.load_marks(state);
        result.loaded = marks_of(state.marks);
        if (while_open)
            while_open(state);
        result.save_notices = file.save_marks(state, SaveMoment::at_close);
        return result;
    }

    QTemporaryDir temp_;
    QString program_;
    QString user_;
};

}  // namespace tolve::test
