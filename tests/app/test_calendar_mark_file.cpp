// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file in the running calendar: what start-up and the close tell the user in a box
// titled "Tolve", and the second copy that brings the first one's window to the front.

#include "app/mark_file_watch.h"
#include "app/platform/single_copy.h"
#include "core/mark_rules.h"
#include "tests/app/calendar_mark_file_fixture.h"
#include "tests/app/second_copy_support.h"
#include "ui/note_dialog.h"
#include "ui/note_mode.h"

#include <QDir>
#include <QTest>

namespace tolve {
namespace {

TEST_F(CalendarMarkFileTest, AllWellSaysNothing)
{
    write(program_ + QStringLiteral("/tolve.ini"), " \r\nmarked1=20190801 a\r\n");
    load();
    EXPECT_EQ(mark_count(state.marks), 1);
    shown_calendar();
    calendar_window().close();
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalendarMarkFileTest, TheFinishWritesTheMarksAsPendingEventsLeaveThem)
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

// Another machine's marks, brought by the sync of the folder while this calendar stood idle.
struct IdleCloseCase {
    const char* name;
    bool removed;      // the sync removed the file instead of bringing a newer one
    QByteArray after;  // the file after the close
};

class CalendarIdleClose : public CalendarMarkFileTest, public ::testing::WithParamInterface<IdleCloseCase> {};

TEST_P(CalendarIdleClose, WritesOnlyWhereNoFileHoldsMarks)
{
    const QString path = program_ + QStringLiteral("/tolve.ini");
    write(path, " \r\nmarked1=20190801 a\r\n");
    load();
    shown_calendar();
    QFile::remove(path);
    if (!GetParam().removed) {
        write(path + QStringLiteral(".synced"), GetParam().after);
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".synced"), path));
    }
    calendar_window().close();
    QCoreApplication::processEvents();
    wiring->finish();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), GetParam().after);
    EXPECT_EQ(QDir(program_).entryList({QStringLiteral("tolve-*.ini")}), QStringList());
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Synced, CalendarIdleClose,
                         ::testing::Values(IdleCloseCase{"NewerFileFromAnotherMachine", false,
                                                         " \r\nmarked1=20190801 a\r\nmarked2=20190821 b\r\n"},
                                           IdleCloseCase{"FileRemoved", true, " \r\nmarked1=20190801 a\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarMarkFileTest, SessionSaveShowsTheOtherMachinesDayWithoutMovingTheFocus)
{
    const QString path = program_ + QStringLiteral("/tolve.ini");
    write(path, " \r\nmarked1=20190801 a\r\n");
    load();
    shown_calendar();
    const int focused = state.focus_index;
    ASSERT_TRUE(calendar_window().day_cell(focused)->hasFocus());
    add_mark(testing::ymd(2019, 8, 15), 2, "mine");
    file_saver_->marks_changed();
    // The sync brings the other machine's file before the session's save.
    write(path + QStringLiteral(".synced"),
          " \r\nmarked1=20190801 a\r\nmarked1=20190821 from the other machine\r\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".synced"), path));

    const int cell = focused + 20;  // 2019-08-21
    QTRY_COMPARE_WITH_TIMEOUT(calendar_window().day_cell(cell)->toolTip(),
                              QStringLiteral("from the other machine"), 5000);
    EXPECT_EQ(mark_count(state.marks), 3);
    EXPECT_EQ(state.focus_index, focused);
    EXPECT_TRUE(calendar_window().day_cell(focused)->hasFocus());
    EXPECT_TRUE(messages.empty()) << "a merge that took days and lost none says nothing";
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              " \r\nmarked1=20190801 a\r\nmarked2=20190815 mine\r\nmarked1=20190821 from the other "
              "machine\r\n");
}

// What a synced folder does while the calendar runs: another machine's file, written under
// another name, renamed over this one.
struct FileReplacedCase {
    const char* name;
    bool note_dialog_open;  // the change waits until it closes
};

class CalendarFileReplaced : public CalendarMarkFileTest,
                             public ::testing::WithParamInterface<FileReplacedCase> {};

TEST_P(CalendarFileReplaced, GridShowsTheOtherMachinesDayWithoutMovingTheFocus)
{
    const QString path = program_ + QStringLiteral("/tolve.ini");
    write(path, " \r\nmarked1=20190801 a\r\n");
    load();
    shown_calendar();
    const MarkFileWatch watch(*file_, *windows, *file_saver_);
    const int focused = state.focus_index;
    ASSERT_TRUE(calendar_window().day_cell(focused)->hasFocus());
    if (GetParam().note_dialog_open)
        windows->show_note_dialog(make_date_key(testing::ymd(2019, 8, 1)), NoteMode::edit);

    const QByteArray theirs = " \r\nmarked1=20190801 a\r\nmarked1=20190821 from the other machine\r\n";
    write(path + QStringLiteral(".synced"), theirs);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".synced"), path));

    const int cell = focused + 20;  // 2019-08-21
    if (GetParam().note_dialog_open) {
        QTest::qWait(2 * MarkFileWatch::settle.count());
        EXPECT_EQ(mark_count(state.marks), 1) << "taken in under the open dialog";
        windows->note_dialog().close();
    }
    // A QTRY_ macro outside a QTest run fails without telling GoogleTest.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return calendar_window().day_cell(cell)->toolTip() == QStringLiteral("from the other machine"); },
        2000));
    EXPECT_EQ(mark_count(state.marks), 2);
    if (!GetParam().note_dialog_open) {
        EXPECT_EQ(state.focus_index, focused);
        EXPECT_TRUE(calendar_window().day_cell(focused)->hasFocus());
    }
    EXPECT_TRUE(messages.empty());
    // Nothing of this run's to add: the other machine's file stays as it came, even at the close.
    QTest::qWait(2 * static_cast<int>(MarkSaver::delay.count()));
    calendar_window().close();
    QCoreApplication::processEvents();
    wiring->finish();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), theirs);
    EXPECT_EQ(QDir(program_).entryList({QStringLiteral("tolve-*.ini")}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Synced, CalendarFileReplaced,
                         ::testing::Values(FileReplacedCase{"WhileTheGridIsShown", false},
                                           FileReplacedCase{"WhileTheNoteDialogIsOpen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarMarkFileTest, FileWrittenInPlaceInStepsIsTakenInOnceWhole)
{
    const QString path = program_ + QStringLiteral("/tolve.ini");
    const QByteArray first = " \r\nmarked1=20190801 a\r\n";
    const QByteArray last = "marked2=20190815 b\r\n";
    write(path, first + last);
    load();
    shown_calendar();
    const MarkFileWatch watch(*file_, *windows, *file_saver_);
    // Another program writes the file in place a line at a time, for longer than the watch
    // waits after a first change; the day of its last line is never lost from the table.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bool lost = false;
    const auto look = [&] { lost = lost || !slot_of_day(state.marks, 20190815); };
    writer.write(first);
    writer.flush();
    for (int day = 21; day <= 28; ++day) {
        QTest::qWait(MarkFileWatch::settle.count() / 4);
        look();
        writer.write(QStringLiteral("marked1=201908%1 step\r\n").arg(day).toUtf8());
        writer.flush();
    }
    writer.write(last);
    writer.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark_count(state.marks) == 10; }, 3000));
    look();
    EXPECT_FALSE(lost) << "a half-written file was taken in";
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalendarMarkFileTest, FileThatCouldNotBeReadIsToldBeforeAnyWindow)
{
    ASSERT_TRUE(QDir().mkpath(program_ + QStringLiteral("/tolve.ini")));
    load();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
    EXPECT_EQ(messages[0].parent, nullptr);
    EXPECT_FALSE(windows->calendar_window_exists());
    EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(program_ + QStringLiteral("/tolve.ini"))));
}

TEST_F(CalendarMarkFileTest, SecondCopyBringsTheWindowBack)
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

TEST_F(CalendarMarkFileTest, SecondCopyWithNoOneToAnswerSaysTolveIsOpen)
{
    ask_from_another_thread(file_->lock_path(), file_->path());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tolve"));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("already open")));
    EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(file_->path())));
}

}  // namespace
}  // namespace tolve
