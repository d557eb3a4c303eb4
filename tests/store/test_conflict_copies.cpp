// SPDX-License-Identifier: GPL-3.0-or-later
// The conflict copies a sync tool leaves beside the mark file: merged into the table at the
// start and while the calendar runs, what of them lost kept aside, and removed only once the
// file holds the rest; a copy that cannot be read is left as it is.

#include "core/calendar_state.h"
#include "mark_file_test_support.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"
#include "store_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tolve {
namespace {

using namespace test;

const QString syncthing_copy = QStringLiteral("tolve.sync-conflict-20190821-093612-ABCDEF7.ini");

// The file holds two_marks; beside it lies the copy `copy_name` holding `copy`. After the
// start the file holds `file_after` and the table is its own; `kept` (empty: nothing) is the
// one tolve-changed file; the copy is gone, and one sentence names it and `days_told`.
struct MergedCase {
    const char* name;
    const char* copy_name;
    QByteArray file;
    QByteArray copy;
    QByteArray file_after;
    QByteArray kept;
    const char* days_told;
};

class ConflictCopyAtStart : public MarkFileTest, public ::testing::WithParamInterface<MergedCase> {};

TEST_P(ConflictCopyAtStart, IsMergedInAndRemoved)
{
    const MergedCase& c = GetParam();
    write_bytes(program_file(), c.file);
    const QString copy = QDir(program_).filePath(QString::fromUtf8(c.copy_name));
    write_bytes(copy, c.copy);

    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    const QStringList notices = file.load_marks(state.marks);

    EXPECT_EQ(read_bytes(program_file()), c.file_after);
    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), c.file_after);
    EXPECT_FALSE(QFileInfo::exists(copy)) << "the copy is removed";
    const QStringList kept = names_in(program_, QStringLiteral("tolve-*.ini"));
    ASSERT_EQ(notices.size(), 1) << notices.join(u'|').toStdString();
    EXPECT_TRUE(notices[0].contains(native(copy))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QString::fromLatin1(c.days_told))) << notices[0].toStdString();
    if (c.kept.isEmpty()) {
        EXPECT_EQ(kept, QStringList());
    } else {
        ASSERT_EQ(kept.size(), 1);
        const QString kept_path = QDir(program_).filePath(kept[0]);
        EXPECT_TRUE(kept[0].startsWith(QStringLiteral("tolve-changed-"))) << kept[0].toStdString();
        EXPECT_EQ(read_bytes(kept_path), c.kept);
        EXPECT_TRUE(notices[0].contains(native(kept_path))) << notices[0].toStdString();
    }
    // The save at the close has nothing new to write.
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(program_file()), c.file_after);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ConflictCopyAtStart,
    ::testing::Values(
        MergedCase{"SyncthingCopyWithANewDay",
                   "tolve.sync-conflict-20190821-093612-ABCDEF7.ini",
                   two_marks,
                   header + "marked1=20190801 \r\nmarked3=20190821 from the other machine\r\n",
                   two_marks + "marked3=20190821 from the other machine\r\n",
                   {},
                   "1 marked day"},
        MergedCase{"SyncthingCopyMarkingADayOtherwise", "tolve.sync-conflict-20190821-093612-ABCDEF7.ini",
                   two_marks, header + "marked3=20190815 Dentist moved\r\nmarked1=20190801 \r\n", two_marks,
                   header + "marked3=20190815 Dentist moved\r\n", "no marked day"},
        MergedCase{"NextcloudCopyWithBoth", "tolve (conflicted copy 2019-08-21 093612).ini", two_marks,
                   header + "marked3=20190815 Dentist moved\r\nmarked2=20190822 \r\nmarked2=20190823 \r\n",
                   two_marks + "marked2=20190822 \r\nmarked2=20190823 \r\n",
                   header + "marked3=20190815 Dentist moved\r\n", "2 marked days"},
        MergedCase{"DropboxCopyAsTheFile",
                   "tolve (Ann's conflicted copy 2019-08-21).ini",
                   two_marks,
                   two_marks,
                   two_marks,
                   {},
                   "no marked day"},
        MergedCase{"OnedriveCopyPastTheHundredth", "tolve-DESKTOP-7Q2.ini", marks_in_2020(100),
                   header + "marked2=20190822 late\r\n", marks_in_2020(100), header + "marked2=20190822 late\r\n",
                   "no marked day"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy that cannot be read whole as marks alone stays as it is, told once, and the file
// and the table are as if it were not there.
struct LeftCase {
    const char* name;
    QByteArray copy;
};

class UnreadableConflictCopy : public MarkFileTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(UnreadableConflictCopy, IsLeftAndToldOnce)
{
    write_bytes(program_file(), two_marks);
    const QString copy = QDir(program_).filePath(syncthing_copy);
    write_bytes(copy, GetParam().copy);

    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    const QStringList notices = file.load_marks(state.marks);
    ASSERT_EQ(notices.size(), 1) << notices.join(u'|').toStdString();
    EXPECT_TRUE(notices[0].contains(native(copy))) << notices[0].toStdString();
    EXPECT_EQ(marks_of(state.marks), the_two_marks);

    const ChangesTakenIn again = file.take_in_changes(state.marks);
    EXPECT_EQ(again.notices, QStringList()) << "told once";
    EXPECT_EQ(marks_of(state.marks), the_two_marks);
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(copy), GetParam().copy);
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Copies, UnreadableConflictCopy,
                         ::testing::Values(LeftCase{"LinesThatAreNoMarks",
                                                    header + "marked1=20190821 \r\nhello\r\n"},
                                           LeftCase{"PastTheHundredthMark", marks_in_2020(101)},
                                           LeftCase{"NotUtf8", header + "marked1=20190821 caf\xe9\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkFileTest, ConflictCopyArrivingWhileOpenIsMergedInAndRemoved)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());

    const QString copy = QDir(program_).filePath(syncthing_copy);
    write_bytes(copy, header + "marked3=20190815 Dentist moved\r\nmarked3=20190821 from the other machine\r\n");
    const ChangesTakenIn taken = file.take_in_changes(state.marks);

    const QByteArray merged = two_marks + "marked3=20190821 from the other machine\r\n";
    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), merged);
    EXPECT_EQ(read_bytes(program_file()), merged) << "written before the copy goes";
    EXPECT_FALSE(QFileInfo::exists(copy));
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(QDir(program_).filePath(kept[0])), header + "marked3=20190815 Dentist moved\r\n");
    ASSERT_EQ(taken.notices.size(), 1) << taken.notices.join(u'|').toStdString();
    EXPECT_TRUE(taken.notices[0].contains(native(copy)));
    EXPECT_TRUE(taken.notices[0].contains(QStringLiteral("1 marked day")));
    EXPECT_TRUE(taken.notices[0].contains(native(QDir(program_).filePath(kept[0]))));

    // Taken in once: nothing more to do, and the close leaves the file alone.
    EXPECT_EQ(file.take_in_changes(state.marks).notices, QStringList());
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(program_file()), merged);
}

TEST_F(MarkFileTest, ConflictCopyWaitsWhileTheFileHoldsAVersionNotTakenIn)
{
    // A version that is no marks alone is kept aside whole by the next save: a copy is not
    // merged meanwhile, lest its save come first.
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    const QByteArray theirs = two_marks + "garbage\r\n";
    write_bytes(program_file(), theirs);
    const QString copy = QDir(program_).filePath(syncthing_copy);
    write_bytes(copy, header + "marked3=20190821 from the other machine\r\n");

    EXPECT_EQ(file.take_in_changes(state.marks).notices, QStringList());
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(marks_of(state.marks), the_two_marks);
    EXPECT_EQ(read_bytes(program_file()), theirs);
}

}  // namespace
}  // namespace tolve
