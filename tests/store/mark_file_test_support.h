// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders, files and helper processes for the mark file tests. What differs between the
// platforms (read-only, a file held open, another user) is in platform_test_support.h,
// from posix/ or windows/ as the build chooses.

#include "core/calendar_state.h"
#include "mark_file_helper.h"
#include "platform_test_support.h"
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
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

// Paths and notices print as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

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

// Removes a file, also one the calendar left read-only (which Windows will not remove).
inline bool remove_file_of_test(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    return QFile::remove(path);
}

// A path as the calendar's sentences write it.
inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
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

// One run of the helper process; its lines are read as they come.
class Helper {
public:
    explicit Helper(const QStringList& args) : Helper(std::pair{QStringLiteral(MARK_FILE_HELPER), args}) {}

    // The helper run by a command that starts it, such as as_other_user.
    explicit Helper(const std::pair<QString, QStringList>& command)
    {
        const auto& [program, arguments] = command;
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Under Wine on a busy machine a start now and then fails at once with "Internal
        // error", most often right after another helper was killed; the next try starts it.
        for (int attempt = 0; attempt < 5 && !started_; ++attempt) {
            if (attempt > 0)
                QThread::msleep(200);
            process_.start();
            started_ = process_.waitForStarted(10000);
            if (!started_ && process_.error() != QProcess::FailedToStart)
                break;
        }
        if (!started_)
            ADD_FAILURE() << program.toStdString() << ": " << process_.errorString().toStdString();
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

inline QByteArray marks_in_2020(int count)
{
    QByteArray text = " \r\n";
    for (int i = 0; i < count; ++i)
        text += "marked1=" + QByteArray::number(make_date_key(2020, 1 + i / 28, 1 + i % 28)) + " n\r\n";
    return text;
}

// A program folder and a per-user folder in a fresh temporary folder, and one run of the
// calendar's file handling in this process.
class MarkFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        // A helper running as another user must be able to reach the folders inside.
        ASSERT_TRUE(QFile::setPermissions(temp_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                            QFileDevice::ExeOther));
        program_ = temp_.filePath(QStringLiteral("program"));
        user_ = temp_.filePath(QStringLiteral("user"));
        locks_ = temp_.filePath(QStringLiteral("locks"));
        ASSERT_TRUE(QDir().mkpath(program_));
        // This machine's folder for the locks, shared with the helpers, also those run as
        // another user, as /tmp is.
        ASSERT_TRUE(QDir().mkpath(locks_));
        make_shared_folder(locks_);
        saved_locks_ = qgetenv(helper::lock_dir_variable);
        qputenv(helper::lock_dir_variable, QFile::encodeName(locks_));
    }

    void TearDown() override { qputenv(helper::lock_dir_variable, saved_locks_); }

    MarkFilePlaces places() const { return {program_, user_, locks_}; }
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
        result.load_notices = file.load_marks(state.marks);
        result.loaded = marks_of(state.marks);
        if (while_open)
            while_open(state);
        result.save_notices = file.save_marks(state.marks, SaveMoment::at_close);
        return result;
    }

    QTemporaryDir temp_;
    QString program_;
    QString user_;
    QString locks_;
    QByteArray saved_locks_;
};

// While it lives, the helpers started run as on another machine: with a folder of their own
// for the locks.
class AnotherMachine {
public:
    explicit AnotherMachine(const QString& locks) : saved_(qgetenv(helper::lock_dir_variable))
    {
        QDir().mkpath(locks);
        qputenv(helper::lock_dir_variable, QFile::encodeName(locks));
    }
    ~AnotherMachine() { qputenv(helper::lock_dir_variable, saved_); }
    AnotherMachine(const AnotherMachine&) = delete;
    AnotherMachine& operator=(const AnotherMachine&) = delete;

private:
    QByteArray saved_;
};

}  // namespace tolve::test
