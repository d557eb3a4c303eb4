// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file's places where only Linux has them: a folder removed under the running
// calendar (on Windows the open lock file keeps the folder from going) and the XDG data home.

#include "app/start_up.h"
#include "tests/app/calendar_mark_file_fixture.h"

namespace tolve {
namespace {

TEST_F(CalendarMarkFileTest, SessionSaveThatFailsSaysSoOnce)
{
    load();
    shown_calendar();
    ASSERT_TRUE(QDir(program_).removeRecursively());
    write(program_, "no longer a folder");
    // Each change is told to the program's saver, whose write comes soon after.
    const auto saved_as = [this](const QByteArray& bytes) {
        file_saver_->marks_changed();
        return QTest::qWaitFor(
            [&] {
                QFile saved(temp_.filePath(QStringLiteral("user/tolve.ini")));
                return saved.open(QIODevice::ReadOnly) && saved.readAll() == bytes;
            },
            5000);
    };
    add_mark(testing::ymd(2019, 8, 15), 2, "Dentist");
    ASSERT_TRUE(saved_as(" \r\nmarked2=20190815 Dentist\r\n"));
    add_mark(testing::ymd(2019, 8, 16), 1, "");
    ASSERT_TRUE(saved_as(" \r\nmarked2=20190815 Dentist\r\nmarked1=20190816 \r\n"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].parent, &calendar_window());
}

// A second copy waits for the write of its import: the write is done when save_now returns,
// and what it has to tell shows afterwards, not in a box the second copy would wait behind.
TEST_F(CalendarMarkFileTest, AWriteNowIsDoneAtOnceAndToldAfterwards)
{
    load();
    shown_calendar();
    ASSERT_TRUE(QDir(program_).removeRecursively());
    write(program_, "no longer a folder");
    add_mark(testing::ymd(2019, 8, 15), 2, "Dentist");
    file_saver_->save_now();
    QFile saved(temp_.filePath(QStringLiteral("user/tolve.ini")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray(" \r\nmarked2=20190815 Dentist\r\n"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return messages.size() == 1; }, 2000));
    EXPECT_EQ(messages[0].parent, &calendar_window());
}

TEST_F(CalendarMarkFileTest, CloseThatCannotWriteSaysWhereTheMarksWent)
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

TEST_F(CalendarMarkFileTest, RelativeDataHomeIsIgnored)
{
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    const bool was_set = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "relative/data");
    const QString relative = mark_file_places().per_user_dir;
    qputenv("XDG_DATA_HOME", temp_.path().toUtf8());
    const QString absolute = mark_file_places().per_user_dir;
    if (was_set)
        qputenv("XDG_DATA_HOME", kept);
    else
        qunsetenv("XDG_DATA_HOME");
    const QString per_user_part = absolute.mid(temp_.path().size());
    EXPECT_TRUE(per_user_part.startsWith(QLatin1Char('/'))) << absolute.toStdString();
    EXPECT_EQ(relative, QDir::homePath() + QStringLiteral("/.local/share") + per_user_part);
}

}  // namespace
}  // namespace tolve
