// SPDX-License-Identifier: GPL-3.0-or-later
// Where a session keeps its marks and the lock that keeps a second copy away: other users'
// files and folders, a per-user file newer than the program folder's, no place to write at
// all, and lock files that no live copy holds.

#include "mark_file_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tolve {
namespace {

using namespace test;

// The line the helper's session adds to the marks, as it stands in a saved file. Tests append it
// to the starting bytes and compare whole files, so the order and the line ending count too.
const QByteArray added = "marked2=20300101 added\r\n";

// --- another user's file beside the program

struct OtherOwnerCase {
    const char* name;
    mode_t folder_mode;  // the program folder, writable for the calendar's user
    bool folder_theirs;  // owned by the calendar's user rather than by root
};

class MarkFileOfAnotherUser : public MarkFileTest, public ::testing::WithParamInterface<OtherOwnerCase> {};

// Being able to write in the program folder is not enough: as the file there belongs to root, the
// session has to work on the per-user file from the start and say nothing about it.
TEST_P(MarkFileOfAnotherUser, SendsTheSessionToThePerUserFileAndLeavesTheirsAlone)
{
    if (!OtherUser::tests_are_root())
        GTEST_SKIP() << "needs root to make a file of another user";
    // Written by root, as after one run of the calendar as root.
    write_bytes(program_file(), two_marks);
    // One case hands the folder itself to the other user; the other leaves it with root and only
    // opens its mode bits. The file inside stays root's in both.
    if (GetParam().folder_theirs)
        OtherUser::give(program_, GetParam().folder_mode);
    else
        ASSERT_EQ(::chmod(QFile::encodeName(program_).constData(), GetParam().folder_mode), 0);
    // The tests' user makes this folder, so it must be handed over before the helper can write
    // there.
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);

    // The first run loads 2 marks, taken from root's file, and saves 3 to the per-user file. The
    // second must load 2 + 1 = 3, which root's unchanged file could not give, so the first save
    // was read back.
    for (int run = 0; run < 2; ++run) {
        Helper helper(as_other_user(helper_args("session")));
        const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
        EXPECT_TRUE(loaded.contains(QStringLiteral("path ") + user_file())) << loaded.join('\n').toStdString();
        EXPECT_TRUE(loaded.contains(QStringLiteral("loaded %1").arg(2 + run))) << "run " << run;
        EXPECT_EQ(notices_in(loaded), QStringList()) << "run " << run;
        helper.tell("save");
        EXPECT_EQ(notices_in(helper.lines_until(QStringLiteral("saved"))), QStringList()) << "run " << run;
        EXPECT_EQ(helper.finish(), 0);
        if (run == 0) {
            EXPECT_EQ(read_bytes(user_file()), two_marks + added);
        }
    }
    EXPECT_EQ(read_bytes(program_file()), two_marks) << "the other user's file is left as it is";
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(names_in(user_, QStringLiteral("tolve-*")), QStringList()) << "no fallback copies pile up";
}

// In their own folder the user may rename or remove root's file, though not write into it. With
// the sticky bit anyone may create files, but only a file's owner, the folder's owner or root may
// rename or remove them. Both must end in the per-user file.
INSTANTIATE_TEST_SUITE_P(Folders, MarkFileOfAnotherUser,
                         ::testing::Values(OtherOwnerCase{"InTheUsersOwnFolder", 0755, true},
                                           OtherOwnerCase{"InAFolderWithTheStickyBit", 01777, false}),
                         case_name<::testing::TestParamInfo<OtherOwnerCase>>);

TEST_F(MarkFileTest, RootsSaveKeepsTheFilesOwnerAndGroup)
{
    if (!OtherUser::tests_are_root())
        GTEST_SKIP() << "only root can save another user's file";
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0644);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(program_file()).constData(), &before), 0);
    // Without this check the test would also pass on a file that had been root's all along.
    ASSERT_NE(before.st_uid, 0u);
    run([](CalendarState& state) { state.marks = table_of({{20200101, 1, "mine"}}); });
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(program_file()).constData(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The file started as 0644 and ends as 0444: a save leaves it read-only for everyone. The mask
    // drops the file type bits from the mode.
    EXPECT_EQ(after.st_mode & 07777, 0444u);
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
}

// --- a save that had to fall back is read back

TEST_F(MarkFileTest, AfterACloseThatFellBackTheNextStartReadsTheNewerMarksAndWritesThemBack)
{
    write_bytes(program_file(), two_marks);
    give_mark_places(program_, program_file(), user_);
    {
        Helper helper(as_other_user(helper_args("session")));
        helper.lines_until(QStringLiteral("loaded"));
        OtherUser::take_away(program_);  // as a full disk would refuse the write
        helper.tell("save");
        ASSERT_EQ(notices_in(helper.lines_until(QStringLiteral("saved"))).size(), 1);
        EXPECT_EQ(helper.finish(), 0);
    }
    OtherUser::give(program_);
    ASSERT_EQ(read_bytes(user_file()), two_marks + added);
    EXPECT_EQ(read_bytes(user_file() + QStringLiteral(".for")), program_.toUtf8() + "\n")
        << "the per-user file is recorded as this folder's";

    // The next start from this folder, which it may write again.
    const Run next = run();
    EXPECT_EQ(next.loaded.size(), 3u);
    ASSERT_EQ(next.load_notices.size(), 1) << next.load_notices.join('\n').toStdString();
    EXPECT_TRUE(next.load_notices[0].contains(QStringLiteral("newer"))) << next.load_notices[0].toStdString();
    EXPECT_TRUE(next.load_notices[0].contains(program_file())) << next.load_notices[0].toStdString();
    EXPECT_EQ(next.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks + added) << "the save writes beside the program again";
    EXPECT_EQ(names_in(user_, QStringLiteral("tolve*")), QStringList()) << "the fallback is retired";

    const Run third = run();
    EXPECT_EQ(third.loaded.size(), 3u);
    EXPECT_EQ(third.load_notices, QStringList());
}

TEST_F(MarkFileTest, InstalledCopysSaveMakesAnotherFoldersFallbackItsOwn)
{
    // A portable copy elsewhere could not write its folder and left its marks here.
    const QString portable = temp_.filePath(QStringLiteral("portable"));
    ASSERT_TRUE(QDir().mkpath(portable));
    ASSERT_TRUE(QDir().mkpath(user_));
    write_bytes(user_file(), two_marks);
    write_bytes(user_file() + QStringLiteral(".for"), portable.toUtf8() + "\n");
    OtherUser::give(user_);
    OtherUser::give(user_file(), 0644);
    OtherUser::take_away(program_);
    {
        Helper installed(as_other_user(helper_args("session")));
        const QStringList loaded = installed.lines_until(QStringLiteral("loaded"));
        EXPECT_TRUE(loaded.contains(QStringLiteral("path ") + user_file())) << loaded.join('\n').toStdString();
        installed.tell("save");
        EXPECT_EQ(notices_in(installed.lines_until(QStringLiteral("saved"))), QStringList());
        EXPECT_EQ(installed.finish(), 0);
    }
    EXPECT_EQ(read_bytes(user_file()), two_marks + added);
    EXPECT_FALSE(QFileInfo::exists(user_file() + QStringLiteral(".for")));

    // The portable copy no longer takes, and then removes, the installed copy's marks.
    MarkFile file({portable, user_, locks_});
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    EXPECT_EQ(file.load_marks(state.marks), QStringList());
    EXPECT_EQ(file.path(), portable + QStringLiteral("/tolve.ini"));
    EXPECT_EQ(mark_count(state.marks), 0);
    state.marks = table_of({{20200101, 1, "mine"}});
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(user_file()), two_marks + added);
}

// Both places are closed to the user, so the session must still start, but warn before any marks
// are entered rather than only at the close.
TEST_F(MarkFileTest, NoPlaceToWriteIsToldAtTheStart)
{
    OtherUser::take_away(program_);
    // The per-user folder would be made in a folder the user may not write either.
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    const QStringList notices = notices_in(loaded);
    ASSERT_EQ(notices.size(), 1) << loaded.join('\n').toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("cannot be saved"))) << notices[0].toStdString();
    // The bar straight after the path shows that the folder itself is named; the path of a file in
    // it would go on with a slash.
    EXPECT_TRUE(notices[0].contains(program_ + QLatin1Char('|'))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(user_)) << notices[0].toStdString();
    helper.tell("save");
    helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);
}

// --- locks that no running copy holds are taken over

struct StaleLockCase {
    const char* name;
    // Puts the leftover at the lock's path before the first claim. It is a function because a case
    // may leave a folder there instead of a file.
    std::function<void(const QString& lock)> leave;
};

class StaleLock : public MarkFileTest, public ::testing::WithParamInterface<StaleLockCase> {};

TEST_P(StaleLock, IsTakenOverAndTheSecondCopyIsStillKeptAway)
{
    OtherUser::give(program_);
    GetParam().leave(MarkFile(places()).lock_path());
    Helper first(as_other_user(helper_args("hold")));
    ASSERT_EQ(first.line(), QStringLiteral("claim claimed"));
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::held_elsewhere);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::claimed);
}

// The cases differ only in what lies at the lock's path, and the same three results must follow.
// What a leftover says must not decide the claim, only whether a live copy holds it.
INSTANTIATE_TEST_SUITE_P(
    Left, StaleLock,
    ::testing::Values(
        StaleLockCase{"Empty", [](const QString& lock) { write_bytes(lock, ""); }},
        StaleLockCase{"Garbage", [](const QString& lock) { write_bytes(lock, "\xFF\x00garbage\n\n\n"); }},
        StaleLockCase{"OfADeadProcess", [](const QString& lock) { write_bytes(lock, "4194303\nthis-host\n"); }},
        StaleLockCase{"OfAnotherHost", [](const QString& lock) { write_bytes(lock, "1\nfar-away-host\n"); }},
        // Written by the tests' user: as the other user's, it cannot be written, only locked.
        StaleLockCase{"OfAnotherUser", [](const QString& lock) { write_bytes(lock, "1\nthis-host\n"); }},
        StaleLockCase{"Folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkpath(lock)); }}),
    case_name<::testing::TestParamInfo<StaleLockCase>>);

TEST_F(MarkFileTest, LockFileThatCannotBeOpenedDoesNotBlockTheStart)
{
    if (!OtherUser::tests_are_root())
        GTEST_SKIP() << "needs root to make a file its owner's helper cannot read";
    OtherUser::give(program_);
    const QString lock = MarkFile(places()).lock_path();
    write_bytes(lock, "1\nthis-host\n");
    OtherUser::hide(lock);
    Helper first(as_other_user(helper_args("hold")));
    EXPECT_EQ(first.line(), QStringLiteral("claim unguarded"));
    EXPECT_EQ(first.finish(), 0);
}

}  // namespace
}  // namespace tolve
