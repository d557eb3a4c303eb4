// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file in the running calendar: what start-up and the close tell the user in a box
// titled "Tolve", and the second copy that brings the first one's window to the front.

#include "app/mark_file_hooks.h"
#include "app/mark_saver.h"
#include "app/platform/single_copy.h"
#include "store/mark_file.h"
#include "tests/ui/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace tolve {
namespace {

class MarkFileHooksTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(temp_.isValid());
        program_ = temp_.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(program_));
        state.app_dir = (program_ + QLatin1Char('/')).toStdString();
        file_ = std::make_unique<MarkFile>(MarkFilePlaces{program_, temp_.filePath(QStringLiteral("user"))});
        ASSERT_EQ(file_->claim(), MarkFileClaim::claimed);
        // The program's own saver of the file, in place of the window tests' counting one.
        wiring.reset();
        file_saver_ = mark_saver(*file_, *windows);
        wiring = std::make_unique<CalendarWiring>(*windows, *file_saver_);
    }

    void TearDown() override
    {
        wiring.reset();
        file_saver_.reset();
        WindowTest::TearDown();
    }

    void load() { load_marks(*file_, state); }

    void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir temp_;
    QString program_;
    std::unique_ptr<MarkFile> file_;
    std::unique_ptr<MarkSaver> file_saver_;
};

TEST_F(MarkFileHooksTest, AllWellSaysNothing)
{
    write(program_ + QStringLiteral("/tolve.ini"), " \r\nmarked1=20190801 a\r\n");
    load();
    EXPECT_EQ(mark_count(state.marks), 1);
    shown_calendar();
    calendar_window().close();
    EXPECT_TRUE(messages.empty());
}

TEST_F(MarkFileHooksTest, TheFinishWritesTheMarksAsPendingEventsLeaveThem)
{
    load();
    shown_calendar();
    // A click already queued when the close comes runs after the close's write, before the
    // program ends.
    QMetaObject::invokeMethod(
        &calendar_window(),
        [this] {
            add_mark(testing::ymd(2019, 8, 15), 2, "Dentist");
            file_saver_->marks_changed();
        },
        Qt::QueuedConnection);
    calendar_window().close();
    QCoreApplication::processEvents();
    wiring->finish();
    QFile written(program_ + QStringLiteral("/tolve.ini"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), " \r\nmarked2=20190815 Dentist\r\n");
}

TEST_F(MarkFileHooksTest, SessionSaveThatFailsSaysSoOnce)
{
    load();
    shown_calendar();
    ASSERT_TRUE(QDir(program_).removeRecursively());
    write(program_, "no longer a folder");
    add_mark(testing::ymd(2019, 8, 15), 2, "Dentist");
    save_marks_during_session(*file_, *windows, state);
    add_mark(testing::ymd(2019, 8, 16), 1, "");
    save_marks_during_session(*file_, *windows, state);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].parent, &calendar_window());
    QFile saved(temp_.filePath(QStringLiteral("user/tolve.ini")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), " \r\nmarked2=20190815 Dentist\r\nmarked1=20190816 \r\n");
}

TEST_F(MarkFileHooksTest, FileThatCouldNotBeReadIsToldBeforeAnyWindow)
{
    ASSERT_TRUE(QDir().mkpath(program_ + QStringLiteral("/tolve.ini")));
    load();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
    EXPECT_EQ(messages[0].parent, nullptr);
    EXPECT_FALSE(windows->calendar_window_exists());
    EXPECT_TRUE(messages[0].text.contains(program_ + QStringLiteral("/tolve.ini")));
}

TEST_F(MarkFileHooksTest, CloseThatCannotWriteSaysWhereTheMarksWent)
{
    load();
    add_mark(testing::ymd(2019, 8, 15), 2, "Dentist");
    shown_calendar();
    ASSERT_TRUE(QDir(program_).removeRecursively());
    write(program_, "no longer a folder");

    calendar_window().close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
    EXPECT_EQ(messages[0].parent, &calendar_window());
    const QString saved = temp_.filePath(QStringLiteral("user/tolve.ini"));
    EXPECT_TRUE(messages[0].text.contains(saved)) << messages[0].text.toStdString();
    QFile kept(saved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), " \r\nmarked2=20190815 Dentist\r\n");
}

TEST_F(MarkFileHooksTest, RelativeDataHomeIsIgnored)
{
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    const bool was_set = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "relative/data");
    const QString relative = mark_file_places(state).per_user_dir;
    qputenv("XDG_DATA_HOME", temp_.path().toUtf8());
    const QString absolute = mark_file_places(state).per_user_dir;
    if (was_set)
        qputenv("XDG_DATA_HOME", kept);
    else
        qunsetenv("XDG_DATA_HOME");
    const QString per_user_part = absolute.mid(temp_.path().size());
    EXPECT_TRUE(per_user_part.startsWith(QLatin1Char('/'))) << absolute.toStdString();
    EXPECT_EQ(relative, QDir::homePath() + QStringLiteral("/.local/share") + per_user_part);
}

// The second copy's question runs in a thread of its own, as it would in its own process,
// while this one answers.
void ask_from_another_thread(const QString& lock_path, const QString& mark_file)
{
    std::atomic<bool> done = false;
    std::thread second([&] {
        show_running_copy(lock_path, mark_file);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    second.join();
}

TEST_F(MarkFileHooksTest, SecondCopyBringsTheWindowBack)
{
    RunningCopy running(file_->lock_path(), *windows);
    shown_calendar();
    calendar_window().showMinimized();
    calendar_window().hide();
    ask_from_another_thread(file_->lock_path(), file_->path());
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_FALSE(calendar_window().isMinimized());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MarkFileHooksTest, SecondCopyWithNoOneToAnswerSaysTolveIsOpen)
{
    ask_from_another_thread(file_->lock_path(), file_->path());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("already open")));
    EXPECT_TRUE(messages[0].text.contains(file_->path()));
}

}  // namespace
}  // namespace tolve
