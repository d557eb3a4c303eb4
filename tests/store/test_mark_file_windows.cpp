// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file on Windows: a program folder closed to the user by its access rules, the
// read-only attribute between saves, the replace of a file that carries it, a replace that
// fails, and the lock (LockFileEx) that another process holds until it ends, however it ends.
//
// Under Wine, access rules are kept as the Unix permission bits of the user and the group, so
// a rule for another user or group cannot be shown there. Not here at all, because Wine cannot
// show them faithfully: a file system without hard links (FAT, where a save keeps a changed
// file by copying it before it moves over it), a power cut.

#include "core/calendar_state.h"
#include "mark_file_test_support.h"
#include "store/mark_file.h"
#include "store/platform/file_lock.h"
#include "store/platform/file_replace.h"
#include "store/platform/file_system.h"
#include "store_test_support.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <aclapi.h>
#include <windows.h>

namespace tolve {
namespace {

using namespace test;

void make_read_only(const QString& path)
{
    ASSERT_TRUE(SetFileAttributesW(windows_path(path).c_str(), FILE_ATTRIBUTE_READONLY)) << path.toStdString();
}

// Gives this user exactly `rights` on `path`, by access rules of its own that it inherits
// nothing into; the rules go back to everything for this user when it goes.
class AccessRules {
public:
    AccessRules(const QString& path, DWORD rights) : path_(path) { set(rights); }
    ~AccessRules() { set(FILE_ALL_ACCESS); }
    AccessRules(const AccessRules&) = delete;
    AccessRules& operator=(const AccessRules&) = delete;

private:
    void set(DWORD rights)
    {
        HANDLE token = nullptr;
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<quint64> user((size + sizeof(quint64) - 1) / sizeof(quint64));
        const bool known = GetTokenInformation(token, TokenUser, user.data(), size, &size) != 0;
        CloseHandle(token);
        ASSERT_TRUE(known);
        EXPLICIT_ACCESS_W access{};
        access.grfAccessPermissions = rights;
        access.grfAccessMode = SET_ACCESS;
        access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.ptstrName = static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
        PACL rules = nullptr;
        ASSERT_EQ(SetEntriesInAclW(1, &access, nullptr, &rules), static_cast<DWORD>(ERROR_SUCCESS));
        SECURITY_DESCRIPTOR descriptor{};
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, rules, FALSE);
        SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        const bool set = SetFileSecurityW(windows_path(path_).c_str(), DACL_SECURITY_INFORMATION, &descriptor) !=
                         0;
        LocalFree(rules);
        ASSERT_TRUE(set) << GetLastError();
    }

    QString path_;
};

// --- where the file lives

TEST_F(MarkFileTest, ProgramFolderClosedToThisUserSendsTheFileToThePerUserFolder)
{
    // As Program Files is to a normal user: it may read the folder but not add to it.
    write_bytes(program_file(), two_marks);
    Run result;
    {
        const AccessRules closed(program_, FILE_GENERIC_READ | FILE_GENERIC_EXECUTE);
        result = run([](CalendarState& state) { state.marks.mark_notes[1] = "mine"; });
    }
    EXPECT_EQ(result.loaded, the_two_marks) << "the marks beside the program are taken on the first run";
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks) << "the program's file is only read";
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=20190801 mine\r\n");
}

// --- the read-only attribute

TEST_F(MarkFileTest, AReadOnlyFileIsReadAndWrittenAndLeftReadOnly)
{
    write_bytes(program_file(), two_marks);
    make_read_only(program_file());
    const Run result = run([](CalendarState& state) { state.marks = table_of({{20200101, 1, "mine"}}); });
    EXPECT_EQ(result.loaded, the_two_marks);
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
}

TEST_F(MarkFileTest, ReplacingAReadOnlyFileKeepsItUnderASecondNameReadOnly)
{
    write_bytes(program_file(), two_marks);
    make_read_only(program_file());
    QString failure;
    const QString temporary = write_temporary_beside(program_file(), header, &failure);
    ASSERT_FALSE(temporary.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(read_only(temporary)) << "the new file is read-only before it takes the name";

    QString replaced;
    ASSERT_EQ(swap_into_place(temporary, program_file(), &replaced, &failure), Swap::exchanged)
        << failure.toStdString();
    EXPECT_EQ(read_bytes(program_file()), header);
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_TRUE(is_temporary_name(QFileInfo(replaced).fileName(), QStringLiteral("tolve.ini")))
        << replaced.toStdString();
    EXPECT_EQ(read_bytes(replaced), two_marks);
    EXPECT_TRUE(read_only(replaced)) << "the old file is as it was";
    ASSERT_TRUE(remove_file(replaced));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
}

TEST_F(MarkFileTest, RemovingOneNameOfAReadOnlyFileLeavesTheOtherReadOnly)
{
    write_bytes(program_file(), two_marks);
    const QString second = program_file() + QStringLiteral(".Ab3dEf");
    ASSERT_TRUE(second_name(program_file(), second));
    make_read_only(program_file());
    ASSERT_TRUE(remove_file(second));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(read_only(program_file())) << "the attribute is the file's, for every name it has";
    EXPECT_EQ(read_bytes(program_file()), two_marks);
}

TEST_F(MarkFileTest, FailedReplaceLeavesTheOldFileAsItWas)
{
    write_bytes(program_file(), two_marks);
    make_read_only(program_file());
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    // Another program holds the file open, letting others read it but not replace it.
    Helper other(helper_args("keep-open"));
    ASSERT_EQ(other.line(), QStringLiteral("open"));
    state.marks = table_of({{20200101, 1, "mine"}});
    const QStringList notices = file.save_marks(state.marks, SaveMoment::at_close);
    EXPECT_EQ(other.finish(), 0);

    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")})
        << "no temporary file and no second name are left";
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(native(user_file()))) << notices[0].toStdString();
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked1=20200101 mine\r\n");
}

TEST_F(MarkFileTest, FileHeldOpenForAMomentIsReplacedOnceItIsLetGo)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    Helper scanner(helper_args("keep-open-briefly"));
    ASSERT_EQ(scanner.line(), QStringLiteral("open"));
    state.marks = table_of({{20200101, 1, "mine"}});
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(scanner.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_FALSE(QFileInfo::exists(user_file()));
}

// Every temporary file of a save is read-only, as the file it replaces: one that a killed
// save left is removed all the same at the next start, and the folder holds the file alone.
struct ReadOnlyLeftoverCase {
    const char* name;
    QByteArray bytes;
};

class ReadOnlyLeftover : public MarkFileTest, public ::testing::WithParamInterface<ReadOnlyLeftoverCase> {};

TEST_P(ReadOnlyLeftover, IsRemovedAtTheNextStart)
{
    write_bytes(program_file(), two_marks);
    make_read_only(program_file());
    const QString left = program_file() + QStringLiteral(".Ab3dEf");
    write_bytes(left, GetParam().bytes);
    make_read_only(left);
    const Run result = run();
    EXPECT_EQ(result.loaded, the_two_marks);
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_TRUE(read_only(program_file()));
}

INSTANTIATE_TEST_SUITE_P(Left, ReadOnlyLeftover,
                         ::testing::Values(ReadOnlyLeftoverCase{"Empty", ""},
                                           ReadOnlyLeftoverCase{"SameAsTheFile", two_marks}),
                         case_name<::testing::TestParamInfo<ReadOnlyLeftoverCase>>);

// --- the lock

TEST_F(MarkFileTest, LockOfAnotherProcessNamesItAndGoesWhenItIsKilled)
{
    Helper first(helper_args("hold"));
    ASSERT_EQ(first.line(), QStringLiteral("claim claimed"));
    const QString lock = MarkFile(places()).lock_path();
    FileLock second;
    ASSERT_EQ(second.take(lock), FileLock::Result::held);
    EXPECT_EQ(second.holder_pid(), QString::number(first.pid()));
    EXPECT_EQ(second.holder_host(), this_host_name());
    EXPECT_FALSE(this_host_name().isEmpty());

    first.process().kill();
    ASSERT_TRUE(first.process().waitForFinished(10000));
    EXPECT_EQ(second.take(lock), FileLock::Result::taken);
}

TEST_F(MarkFileTest, OneFileSpelledInAnotherCaseHasOneLock)
{
    write_bytes(program_file(), two_marks);
    MarkFile first(places());
    ASSERT_EQ(first.claim(), MarkFileClaim::claimed);
    MarkFile second({program_.toUpper(), user_, locks_});
    EXPECT_EQ(second.lock_path(), first.lock_path());
    EXPECT_EQ(second.claim(), MarkFileClaim::held_elsewhere);
}

struct LeftLockCase {
    const char* name;
    std::function<void(const QString& lock)> leave;
};

class LeftLock : public MarkFileTest, public ::testing::WithParamInterface<LeftLockCase> {};

TEST_P(LeftLock, IsTakenOverAndTheSecondCopyIsStillKeptAway)
{
    GetParam().leave(MarkFile(places()).lock_path());
    Helper first(helper_args("hold"));
    ASSERT_EQ(first.line(), QStringLiteral("claim claimed"));
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::held_elsewhere);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::claimed);
}

INSTANTIATE_TEST_SUITE_P(
    Left, LeftLock,
    ::testing::Values(
        LeftLockCase{"Empty", [](const QString& lock) { write_bytes(lock, ""); }},
        LeftLockCase{"Garbage", [](const QString& lock) { write_bytes(lock, "\xFF\x00garbage\n\n\n"); }},
        LeftLockCase{"OfADeadProcess", [](const QString& lock) { write_bytes(lock, "4194303\nthis-host\n"); }},
        LeftLockCase{"OfAnotherHost", [](const QString& lock) { write_bytes(lock, "1\nfar-away-host\n"); }},
        // It cannot be written, only locked.
        LeftLockCase{"ReadOnly",
                     [](const QString& lock) {
                         write_bytes(lock, "1\nthis-host\n");
                         make_read_only(lock);
                     }},
        LeftLockCase{"Folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkpath(lock)); }}),
    case_name<::testing::TestParamInfo<LeftLockCase>>);

}  // namespace
}  // namespace tolve
