// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file on disk, where Linux alone can make the case: other users and permission
// bits, a pipe, a full disk (a file size limit), no file descriptors left, a folder renamed or
// removed while the lock file in it is open, and another program exchanging names with
// renameat2. What Windows has in their place is in test_mark_file_windows.cpp.

#include "core/calendar_state.h"
#include "core/mark_rules.h"
#include "mark_file_test_support.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"
#include "store_test_support.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace tolve {
namespace {

using namespace test;

// --- the first run and a normal close

TEST_F(MarkFileTest, FailingSessionSavesSayItOnceAndKeepTrying)
{
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    const QString moved = temp_.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(program_, moved));
    write_bytes(program_, "no longer a folder");

    state.marks = table_of(the_two_marks);
    const QStringList first = file.save_marks(state.marks, SaveMoment::during_session);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].contains(user_file())) << first[0].toStdString();
    EXPECT_EQ(read_bytes(user_file()), two_marks);

    // Later failures are silent, yet every save still puts the marks in the same place.
    state.marks = table_of({{20200101, 1, "mine"}});
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_EQ(names_in(user_, QStringLiteral("*.ini")), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(names_in(user_, QStringLiteral("*.lock")), QStringList()) << "its lock is in the lock folder";
    EXPECT_TRUE(QFileInfo::exists(QDir(locks_).filePath(lock_name_for(user_file()))));

    // The folder is back: the next save writes the file again, and a new failure is told.
    ASSERT_TRUE(QFile::remove(program_));
    ASSERT_TRUE(QDir().rename(moved, program_));
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    ASSERT_TRUE(QDir().rename(program_, moved));
    write_bytes(program_, "no longer a folder");
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session).size(), 1);

    // The close always says where the marks went.
    state.marks = table_of(the_two_marks);
    const QStringList at_close = file.save_marks(state.marks, SaveMoment::at_close);
    ASSERT_EQ(at_close.size(), 1);
    EXPECT_TRUE(at_close[0].contains(user_file())) << at_close[0].toStdString();
    EXPECT_EQ(read_bytes(user_file()), two_marks);
}

TEST_F(MarkFileTest, AReadOnlyFileIsReadAndWrittenAndLeftReadOnly)
{
    // Run as a normal user, so that the permission bits count.
    OtherUser::give(program_);
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0444);
    Helper helper(as_other_user(helper_args("session")));
    ASSERT_TRUE(helper.started());
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    EXPECT_TRUE(loaded.contains(QStringLiteral("loaded 2"))) << loaded.join('\n').toStdString();
    helper.tell("save");
    const QStringList saved = helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(notices_in(saved), QStringList());
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), two_marks + "marked2=20300101 added\r\n");
    EXPECT_TRUE(read_only(program_file()));
}

// --- where the file lives

TEST_F(MarkFileTest, UnwritableProgramFolderSendsTheFileToThePerUserFolder)
{
    OtherUser::take_away(program_);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    EXPECT_TRUE(loaded.contains(QStringLiteral("path ") + user_file())) << loaded.join('\n').toStdString();
    helper.tell("save");
    EXPECT_EQ(notices_in(helper.lines_until(QStringLiteral("saved"))), QStringList());
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(names_in(program_), QStringList());
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked2=20300101 added\r\n");
}

TEST_F(MarkFileTest, MarksBesideAnUnwritableProgramAreTakenOnTheUsersFirstRun)
{
    write_bytes(program_file(), two_marks);
    OtherUser::take_away(program_);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    EXPECT_TRUE(loaded.contains(QStringLiteral("loaded 2"))) << loaded.join('\n').toStdString();
    helper.tell("save");
    helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), two_marks) << "the program's file is only read";
    EXPECT_EQ(read_bytes(user_file()), two_marks + "marked2=20300101 added\r\n");
}

// --- a file that could not be read whole is kept, not replaced

TEST_F(MarkFileTest, UnreadableFileIsKeptAsideWithEveryMark)
{
    OtherUser::give(program_);
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0);
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    EXPECT_TRUE(loaded.contains(QStringLiteral("loaded 0")));
    ASSERT_EQ(notices_in(loaded).size(), 1) << loaded.join('\n').toStdString();
    EXPECT_TRUE(notices_in(loaded)[0].contains(QStringLiteral("Permission denied")));
    helper.tell("save");
    const QStringList saved = helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);

    const QStringList kept = names_in(program_, QStringLiteral("tolve-not-read-*.ini"));
    ASSERT_EQ(kept.size(), 1) << saved.join('\n').toStdString();
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), two_marks);
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked2=20300101 added\r\n");
    EXPECT_EQ(mode_of(program_file()) & 07777, 0400u) << "the new file is readable by its owner";
}

TEST_F(MarkFileTest, PipeInPlaceOfTheFileDoesNotHangTheStart)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(program_file()).constData(), 0644), 0);
    // Opening a pipe to read would wait for a writer for ever.
    const Run result = run([&](CalendarState&) { EXPECT_FALSE(holds_open(program_file())); });
    ASSERT_EQ(result.load_notices.size(), 1);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-not-read-*.ini")).size(), 1u);
    EXPECT_EQ(read_bytes(program_file()), header);
}

// --- a file with lines the reader skipped or changed

TEST_F(MarkFileTest, FileTakenFromBesideTheProgramIsLeftAsItIsAndTheSkippedLinesTold)
{
    write_bytes(program_file(), marks_in_2020(101));
    OtherUser::take_away(program_);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    const QStringList notices = notices_in(loaded);
    ASSERT_EQ(notices.size(), 1) << loaded.join('\n').toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("1 line"))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("left as it is"))) << notices[0].toStdString();
    helper.tell("save");
    helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), marks_in_2020(101));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
}

// --- a file someone else changed while the calendar ran is kept

TEST_F(MarkFileTest, ChangeThatKeepsTheSizeAndTheTimeIsStillKept)
{
    // Another program rewrites the file in place within the same clock tick as the read.
    write_bytes(program_file(), two_marks);
    QByteArray edited = two_marks;
    edited.replace("Dentist", "Doctor!");
    // The calendar has a change of its own to write.
    const Run result = run([&](CalendarState& state) {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(program_file()).constData(), &before), 0);
        write_bytes(program_file(), edited);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(program_file()).constData(), times, 0), 0);
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    // Seen as changed, it is merged: the day the calendar removed and the other program
    // changed stays removed, and that program's mark of it is kept aside.
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), " \r\nmarked2=20190815 Doctor! 10:30\r\n");
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
}

TEST_F(MarkFileTest, NoVersionWrittenByAnotherProgramDuringTheSavesIsLost)
{
    // Another program writes version after version of the file while the session saves as
    // fast as it can. It too puts each version in place by exchanging names, so that it
    // learns which of its own versions it replaced itself. Every other version must be kept
    // aside by a save, merged into a file that program replaced later, or be the file at the end.
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    // The version a file holds, wherever its line is: a save that merged it may have put
    // lines of its own after it.
    auto version_in = [](const QByteArray& bytes) {
        const qsizetype at = bytes.indexOf(" version ");
        if (at < 0)
            return 0;
        const qsizetype end = bytes.indexOf('\r', at);
        return bytes.mid(at + 9, end < 0 ? -1 : end - at - 9).toInt();
    };
    std::atomic<bool> stop = false;
    std::set<int> replaced_by_itself;
    int written = 0;
    std::thread other([&] {
        const QString own = program_file() + QStringLiteral(".other");
        for (int k = 1; !stop; ++k) {
            write_bytes(own, " \r\nmarked1=20190801 version " + QByteArray::number(k) + "\r\n");
            if (::renameat2(AT_FDCWD, QFile::encodeName(own).constData(), AT_FDCWD,
                            QFile::encodeName(program_file()).constData(), RENAME_EXCHANGE) != 0)
                return;
            if (const int replaced = version_in(read_bytes(own)); replaced != 0)
                replaced_by_itself.insert(replaced);
            QFile::remove(own);
            written = k;
        }
    });
    // Each save brings a change of the session's own, made, as the user makes it, on the
    // table the last save gave back with the other program's version merged in.
    for (int i = 0; i < 300; ++i) {
        store_note(state.marks, make_date_key(2020, 1, 1 + i % 28), "mine " + std::to_string(i));
        file.save_marks(state.marks, SaveMoment::during_session);
    }
    stop = true;
    other.join();
    ASSERT_GT(written, 10) << "the other program hardly ran";

    std::set<int> kept;
    for (const QString& name : names_in(program_, QStringLiteral("tolve-changed-*.ini")))
        kept.insert(version_in(read_bytes(program_ + "/" + name)));
    const int at_the_end = version_in(read_bytes(program_file()));
    for (int k = 1; k <= written; ++k) {
        EXPECT_TRUE(replaced_by_itself.count(k) || kept.count(k) || at_the_end == k)
            << "version " << k << " of " << written << " is lost";
    }
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve.ini.??????")), QStringList());
}

TEST_F(MarkFileTest, FileThatCannotBeReadAtTheSaveIsNotTakenForChanged)
{
    write_bytes(program_file(), two_marks);
    Helper helper(helper_args("no-descriptors"));
    const QStringList first = helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(read_bytes(program_file()), two_marks) << "the file is where it was, whole";
    for (const QString& notice : notices_in(first))
        EXPECT_FALSE(notice.contains(QStringLiteral("changed"))) << notice.toStdString();
    helper.tell("save");
    const QStringList again = helper.lines_until(QStringLiteral("saved again"));
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(notices_in(again), QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks + "marked2=20300101 \r\n");
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*")), QStringList());
}

// Another program's version of the file during a session's save, with a line that is no mark:
// no merge can take it, so the save keeps that version aside whole.
const QByteArray edited_by_hand = two_marks + "marked3=20191224 added by hand\r\nnot a mark, written by hand\r\n";

// That version, which the save could not keep aside, is still the mark file; the session's
// marks (the helper's session adds one) went to the per-user file, and the one notice names both.
void expect_edit_kept_in_place(const QString& program_file, const QString& user_file, const QStringList& notices)
{
    EXPECT_EQ(read_bytes(program_file), edited_by_hand);
    EXPECT_EQ(read_bytes(user_file), two_marks + "marked2=20300101 added\r\n");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(program_file)) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(user_file)) << notices[0].toStdString();
}

TEST_F(MarkFileTest, ChangedFileThatCannotBeKeptAsideIsNotReplaced)
{
    write_bytes(program_file(), two_marks);
    give_mark_places(program_, program_file(), user_);
    Helper helper(as_other_user(helper_args("session")));
    ASSERT_TRUE(helper.lines_until(QStringLiteral("loaded")).contains(QStringLiteral("loaded 2")));
    write_bytes(program_file(), edited_by_hand);
    OtherUser::take_away(program_);  // no room for a copy beside it
    helper.tell("save");
    const QStringList notices = notices_in(helper.lines_until(QStringLiteral("saved")));
    EXPECT_EQ(helper.finish(), 0);
    expect_edit_kept_in_place(program_file(), user_file(), notices);
}

// The save has exchanged names already when it finds the other program's version and
// cannot give it a name of its own: left under the temporary name, the next start would
// remove it. Whether the new file is still there to exchange back, or another program has
// removed it meanwhile, the other version goes back in place and the save counts as failed.
struct NotMovedAside {
    const char* helper_command;
    const char* name;
};

class ChangedVersionNotMovedAside : public MarkFileTest, public ::testing::WithParamInterface<NotMovedAside> {};

TEST_P(ChangedVersionNotMovedAside, GoesBackInPlace)
{
    write_bytes(program_file(), two_marks);
    Helper helper(helper_args(GetParam().helper_command));
    ASSERT_TRUE(helper.lines_until(QStringLiteral("loaded")).contains(QStringLiteral("loaded 2")));
    write_bytes(program_file(), edited_by_hand);
    helper.tell("save");
    const QStringList notices = notices_in(helper.lines_until(QStringLiteral("saved")));
    EXPECT_EQ(helper.finish(), 0);
    expect_edit_kept_in_place(program_file(), user_file(), notices);
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")})
        << "neither version left under a temporary name";
}

INSTANTIATE_TEST_SUITE_P(MarkFileTest, ChangedVersionNotMovedAside,
                         ::testing::Values(NotMovedAside{"session-nothing-aside", "NewFileStillThere"},
                                           NotMovedAside{"session-nothing-aside-file-gone",
                                                         "NewFileRemovedMeanwhile"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a save killed at its exchange of names

// Killed just before or just after the new file and the old one changed places, the save
// leaves one of them under its temporary name. The next start removes it when it holds
// nothing new; another program's version, or anything it cannot tell for the calendar's own,
// it keeps aside and tells. No mark is lost either way.
struct KilledAtTheExchange {
    const char* name;
    const char* helper_command;
    bool edited_meanwhile;  // another program replaced the file between the read and the save
    QByteArray file_after;  // the mark file the next start finds
    QByteArray kept;        // the one version kept aside by that start; empty: none
};

const QByteArray saved_by_the_session = two_marks + "marked2=20300101 added\r\n";
// Another program's version that the save merges with its own.
const QByteArray added_by_hand = two_marks + "marked3=20191224 added by hand\r\n";

class SaveKilledAtTheExchange : public MarkFileTest, public ::testing::WithParamInterface<KilledAtTheExchange> {};

TEST_P(SaveKilledAtTheExchange, NextStartLosesNoVersion)
{
    const KilledAtTheExchange& c = GetParam();
    write_bytes(program_file(), two_marks);
    Helper helper(helper_args(c.helper_command));
    ASSERT_TRUE(helper.lines_until(QStringLiteral("loaded")).contains(QStringLiteral("loaded 2")));
    if (c.edited_meanwhile) {
        const QString theirs = program_ + QStringLiteral("/theirs");
        write_bytes(theirs, added_by_hand);
        ASSERT_TRUE(QFile::rename(theirs, program_file()) ||
                    (QFile::remove(program_file()), QFile::rename(theirs, program_file())));
    }
    helper.tell("save");
    ASSERT_TRUE(helper.process().waitForFinished(10000));
    ASSERT_EQ(helper.process().exitStatus(), QProcess::CrashExit) << "killed at the exchange";
    ASSERT_EQ(names_in(program_, QStringLiteral("tolve.ini.??????")).size(), 1) << "a file left by the save";

    const Run next = run();
    EXPECT_EQ(read_bytes(program_file()), c.file_after);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve.ini.??????")), QStringList());
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    if (c.kept.isEmpty()) {
        EXPECT_EQ(kept, QStringList());
        EXPECT_EQ(next.load_notices, QStringList());
        return;
    }
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), c.kept);
    ASSERT_EQ(next.load_notices.size(), 1);
    EXPECT_TRUE(next.load_notices[0].contains(native(program_ + "/" + kept[0])))
        << next.load_notices[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    MarkFileTest, SaveKilledAtTheExchange,
    ::testing::Values(
        // The merge took that version as the file it replaces: what the exchange left of it
        // is in the new file.
        KilledAtTheExchange{"AfterItOverAnotherVersion",
                            "session-killed-after-exchange",
                            true,
                            saved_by_the_session + "marked3=20191224 added by hand\r\n",
                            {}},
        KilledAtTheExchange{"AfterItOverItsOwnVersion",
                            "session-killed-after-exchange",
                            false,
                            saved_by_the_session,
                            {}},
        KilledAtTheExchange{"BeforeItOverItsOwnVersion", "session-killed-before-exchange", false, two_marks, {}},
        // Named as the merge of that version, the new file is known for the session's own.
        KilledAtTheExchange{"BeforeItOverAnotherVersion",
                            "session-killed-before-exchange",
                            true,
                            added_by_hand,
                            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what reaches the disk, in what order, watched with strace

// The helper's session run under strace, which logs the calls named in `trace` (with the
// path of each descriptor) and may make some of them fail.
class SaveUnderStrace : public MarkFileTest {
protected:
    void SetUp() override
    {
        MarkFileTest::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            << "strace is missing: run scripts/install-deps.sh";
        QProcess probe;
        probe.start(QStringLiteral("strace"),
                    {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            GTEST_SKIP() << "this machine does not let strace trace a process";
    }

    // Runs a session that saves once; its lines.
    QStringList session(const QStringList& strace_options, const std::function<void()>& before_save = {})
    {
        Helper helper(std::pair{
            QStringLiteral("strace"),
            QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-o"),
                        trace_path(), QStringLiteral("-E"), no_leak_check()} +
                strace_options + QStringList{QStringLiteral(MARK_FILE_HELPER)} + helper_args("session")});
        QStringList lines = helper.lines_until(QStringLiteral("loaded"));
        if (before_save)
            before_save();
        helper.tell("save");
        lines += helper.lines_until(QStringLiteral("saved"));
        EXPECT_EQ(helper.finish(), 0);
        return lines;
    }

    // LeakSanitizer cannot stop a traced process's threads to look for leaks: in the
    // sanitizer build it would fail the helper's exit.
    static QString no_leak_check()
    {
        const QString options = qEnvironmentVariable("ASAN_OPTIONS");
        return QStringLiteral("ASAN_OPTIONS=") + options + (options.isEmpty() ? QString() : QStringLiteral(":")) +
               QStringLiteral("detect_leaks=0");
    }

    QString trace_path() const { return temp_.filePath(QStringLiteral("trace")); }

    QStringList trace() const { return QString::fromUtf8(read_bytes(trace_path())).split(QLatin1Char('\n')); }

    // The first line of the trace from `from` on that holds every one of `parts`; -1 when none.
    int first(const QStringList& parts, int from = 0) const
    {
        const QStringList lines = trace();
        for (int i = from; i < lines.size(); ++i) {
            if (std::all_of(parts.begin(), parts.end(),
                            [&](const QString& part) { return lines[i].contains(part); }))
                return i;
        }
        return -1;
    }

    QString folder_named() const { return QStringLiteral("<") + program_ + QStringLiteral(">)"); }
};

// A copy kept aside is on disk, and so is its name, before the mark file is replaced: a
// power cut right after the save must not leave the new file alone.
struct KeptBeforeTheReplace {
    const char* name;
    QByteArray file;          // the mark file at the start
    QByteArray edit;          // what another program writes there before the save; empty: nothing
    const char* kept_glob;    // the copy kept aside
    QStringList strace_more;  // faults made by strace
    QStringList replace;      // the parts of the trace line that puts the new file in place
};

class KeptCopiesUnderStrace : public SaveUnderStrace,
                              public ::testing::WithParamInterface<KeptBeforeTheReplace> {};

TEST_P(KeptCopiesUnderStrace, ReachTheDiskBeforeTheFileIsReplaced)
{
    const KeptBeforeTheReplace& c = GetParam();
    write_bytes(program_file(), c.file);
    session(
        QStringList{QStringLiteral("-e"), QStringLiteral("trace=fsync,renameat2,rename,openat")} + c.strace_more,
        [&] {
            if (!c.edit.isEmpty())
                write_bytes(program_file(), c.edit);
        });
    const QStringList kept = names_in(program_, QString::fromLatin1(c.kept_glob));
    ASSERT_EQ(kept.size(), 1);
    const QString kept_path = program_ + "/" + kept[0];
    const int created = first({QStringLiteral("openat("), kept_path});
    const int file_flushed = first(
        {QStringLiteral("fsync("), QStringLiteral("<") + kept_path + QStringLiteral(">)"), QStringLiteral(" = 0")},
        std::max(created, 0));
    const int folder_flushed = first({QStringLiteral("fsync("), folder_named(), QStringLiteral(" = 0")},
                                     std::max(file_flushed, 0));
    const int replaced = first(c.replace);
    const QString all = trace().join(QLatin1Char('\n'));
    ASSERT_GE(created, 0) << all.toStdString();
    ASSERT_GE(replaced, 0) << all.toStdString();
    EXPECT_GT(file_flushed, created) << all.toStdString();
    EXPECT_GT(folder_flushed, file_flushed) << all.toStdString();
    EXPECT_LT(folder_flushed, replaced) << all.toStdString();
    EXPECT_EQ(read_bytes(kept_path), c.edit.isEmpty() ? c.file : c.edit);
}

INSTANTIATE_TEST_SUITE_P(
    MarkFileTest, KeptCopiesUnderStrace,
    ::testing::Values(KeptBeforeTheReplace{"OriginalCopiedAtTheStart",
                                           marks_in_2020(101),
                                           {},
                                           "tolve-original-*.ini",
                                           {},
                                           {QStringLiteral("RENAME_EXCHANGE"), QStringLiteral(" = 0")}},
                      // A file system that cannot exchange two names: the changed file is copied, then
                      // the new one moved over it.
                      KeptBeforeTheReplace{
                          "ChangedCopiedBeforeAMoveOver",
                          two_marks,
                          edited_by_hand,
                          "tolve-changed-*.ini",
                          {QStringLiteral("-e"), QStringLiteral("inject=renameat2:error=EINVAL:when=2")},
                          {QStringLiteral("renameat2("), QStringLiteral("tolve.ini\", 0) = 0")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveUnderStrace, ChangedVersionMovedAsideReachesTheDiskBeforeTheSaveEnds)
{
    write_bytes(program_file(), two_marks);
    session({QStringLiteral("-e"), QStringLiteral("trace=fsync,renameat2,write")},
            [&] { write_bytes(program_file(), edited_by_hand); });
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    const QString kept_path = program_ + "/" + kept[0];
    const int moved = first({QStringLiteral("renameat2("), kept_path, QStringLiteral(" = 0")});
    const int file_flushed = first(
        {QStringLiteral("fsync("), QStringLiteral("<") + kept_path + QStringLiteral(">)"), QStringLiteral(" = 0")},
        std::max(moved, 0));
    const int folder_flushed = first({QStringLiteral("fsync("), folder_named(), QStringLiteral(" = 0")},
                                     std::max(file_flushed, 0));
    const int told = first({QStringLiteral("write(1"), QStringLiteral("\"saved\\n\"")});
    const QString all = trace().join(QLatin1Char('\n'));
    ASSERT_GE(moved, 0) << all.toStdString();
    EXPECT_GT(file_flushed, moved) << all.toStdString();
    EXPECT_GT(folder_flushed, file_flushed) << all.toStdString();
    EXPECT_LT(folder_flushed, told) << all.toStdString();
}

// The folder's flush after the new file is in place fails: the save has failed, so the marks
// go to the per-user file and the user is told, as for any failed save.
struct FolderFlushFails {
    const char* name;
    bool file_there;  // a mark file to exchange with, or one removed before the save, which places a new one
    const char* fsync_failing;  // which fsync of the session fails: the folder's after the new file's
};

class FolderFlushFailsUnderStrace : public SaveUnderStrace,
                                    public ::testing::WithParamInterface<FolderFlushFails> {};

TEST_P(FolderFlushFailsUnderStrace, FailsTheSave)
{
    const FolderFlushFails& c = GetParam();
    if (c.file_there)
        write_bytes(program_file(), two_marks);
    const QStringList lines = session(
        {QStringLiteral("-e"), QStringLiteral("trace=fsync"), QStringLiteral("-e"),
         QStringLiteral("inject=fsync:error=EIO:when=") + QLatin1String(c.fsync_failing)},
        [&] {
            if (!c.file_there) {
                ASSERT_TRUE(remove_file_of_test(program_file()));
            }
        });
    const int failed = first(
        {QStringLiteral("fsync("), folder_named(), QStringLiteral("EIO"), QStringLiteral("INJECTED")});
    ASSERT_GE(failed, 0) << "the folder's fsync failed: " << trace().join(QLatin1Char('\n')).toStdString();
    const QStringList notices = notices_in(lines);
    ASSERT_EQ(notices.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notices[0].contains(program_file())) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(user_file())) << notices[0].toStdString();
    const QByteArray saved = (c.file_there ? two_marks : header) + "marked2=20300101 added\r\n";
    EXPECT_EQ(read_bytes(user_file()), saved);
}

INSTANTIATE_TEST_SUITE_P(MarkFileTest, FolderFlushFailsUnderStrace,
                         // A new file at the start is flushed too: one fsync more.
                         ::testing::Values(FolderFlushFails{"AfterTheExchange", true, "2"},
                                           FolderFlushFails{"AfterANewFileIsPlaced", false, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file system that cannot flush a folder at all says EINVAL: the save stands, in place.
TEST_F(SaveUnderStrace, FolderThatCannotBeFlushedAtAllKeepsTheSaveInPlace)
{
    write_bytes(program_file(), two_marks);
    const QStringList lines = session({QStringLiteral("-e"), QStringLiteral("trace=fsync"), QStringLiteral("-e"),
                                       QStringLiteral("inject=fsync:error=EINVAL:when=2")},
                                      [] {});
    const int refused = first(
        {QStringLiteral("fsync("), folder_named(), QStringLiteral("EINVAL"), QStringLiteral("INJECTED")});
    ASSERT_GE(refused, 0) << "the folder's fsync was refused: " << trace().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notices_in(lines).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read_bytes(program_file()), two_marks + "marked2=20300101 added\r\n");
    EXPECT_FALSE(QFileInfo::exists(user_file()));
}

// --- a close that cannot write the file saves the marks elsewhere and says where

TEST_F(MarkFileTest, FolderReplacedByAFileBeforeTheCloseSavesInThePerUserFolder)
{
    write_bytes(program_file(), two_marks);
    const Run result = run([&](CalendarState& state) {
        ASSERT_TRUE(QDir(program_).removeRecursively());
        write_bytes(program_, "now a file");
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    ASSERT_EQ(result.save_notices.size(), 1);
    const QString notice = result.save_notices[0];
    EXPECT_TRUE(notice.contains(program_file())) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Not a directory"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(user_file())) << notice.toStdString();
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_TRUE(read_only(user_file()));
}

TEST_F(MarkFileTest, FolderMadeUnwritableBeforeTheCloseSavesInThePerUserFolder)
{
    write_bytes(program_file(), two_marks);
    give_mark_places(program_, program_file(), user_);
    Helper helper(as_other_user(helper_args("session")));
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    ASSERT_TRUE(loaded.contains(QStringLiteral("path ") + program_file())) << loaded.join('\n').toStdString();
    OtherUser::take_away(program_);
    helper.tell("save");
    const QStringList notices = notices_in(helper.lines_until(QStringLiteral("saved")));
    EXPECT_EQ(helper.finish(), 0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("Permission denied"))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(user_file())) << notices[0].toStdString();
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(read_bytes(user_file()), two_marks + "marked2=20300101 added\r\n");
}

TEST_F(MarkFileTest, TableAsTheFileHoldsIsWrittenAfterASaveElsewhere)
{
    write_bytes(program_file(), two_marks);
    // Older than anything this session writes, so that only a save makes it the newer file.
    QFile old(program_file());
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();
    {
        MarkFile file(places());
        ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
        CalendarState state;
        file.load_marks(state.marks);
        const QString moved = temp_.filePath(QStringLiteral("moved"));
        ASSERT_TRUE(QDir().rename(program_, moved));
        write_bytes(program_, "no longer a folder");
        state.marks = table_of({{20200101, 1, "mine"}});
        ASSERT_EQ(file.save_marks(state.marks, SaveMoment::during_session).size(), 1);
        ASSERT_TRUE(QFile::remove(program_));
        ASSERT_TRUE(QDir().rename(moved, program_));

        // Back to the marks the file holds: the per-user file is newer and holds others.
        state.marks = table_of(the_two_marks);
        EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    }
    const Run next = run();
    EXPECT_EQ(next.loaded, the_two_marks);
    EXPECT_EQ(next.load_notices, QStringList());
}

TEST_F(MarkFileTest, FallbackReadAtTheStartTakesTheNextFailedSaveAgain)
{
    write_bytes(program_file(), header);
    ASSERT_TRUE(QDir().mkpath(user_));
    write_bytes(user_file(), two_marks);
    write_bytes(user_file() + QStringLiteral(".for"), program_.toUtf8() + "\n");
    QFile old(program_file());
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();

    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks).size(), 1);
    EXPECT_EQ(marks_of(state.marks), the_two_marks);
    const QString moved = temp_.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(program_, moved));
    write_bytes(program_, "no longer a folder");
    state.marks = table_of({{20200101, 1, "mine"}});
    const QStringList failed = file.save_marks(state.marks, SaveMoment::during_session);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(user_file())) << failed[0].toStdString();
    // Its marks are all in the table, so this folder's fallback takes them again.
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_EQ(names_in(user_, QStringLiteral("tolve-saved-*.ini")), QStringList());
    EXPECT_EQ(read_bytes(user_file() + QStringLiteral(".for")), program_.toUtf8() + "\n");

    ASSERT_TRUE(QFile::remove(program_));
    ASSERT_TRUE(QDir().rename(moved, program_));
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_EQ(names_in(user_, QStringLiteral("tolve*")), QStringList()) << "the fallback is retired";
}

TEST_F(MarkFileTest, MarksAlreadyInThePerUserFolderAreNotReplaced)
{
    ASSERT_TRUE(QDir().mkpath(user_));
    write_bytes(user_file(), two_marks);
    const Run result = run([&](CalendarState& state) {
        ASSERT_TRUE(QDir(program_).removeRecursively());
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    EXPECT_EQ(read_bytes(user_file()), two_marks);
    const QStringList saved = names_in(user_, QStringLiteral("tolve-saved-*.ini"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(read_bytes(user_ + "/" + saved[0]), " \r\nmarked1=20200101 mine\r\n");
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(user_ + "/" + saved[0]));
}

TEST_F(MarkFileTest, NowhereToSaveIsSaidPlainly)
{
    const Run result = run([&](CalendarState& state) {
        ASSERT_TRUE(QDir(program_).removeRecursively());
        write_bytes(program_, "now a file");
        write_bytes(user_, "a file too");
        state.marks = table_of(the_two_marks);
    });
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(QStringLiteral("could not be saved")))
        << result.save_notices[0].toStdString();
}

TEST_F(MarkFileTest, FullDiskLeavesTheOldFileWhole)
{
    write_bytes(program_file(), two_marks);
    Helper helper({QStringLiteral("limited-save"), program_, user_, QStringLiteral("4096")});
    const QStringList lines = helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);
    const QStringList notices = notices_in(lines);
    ASSERT_EQ(notices.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(notices[0].contains(program_file())) << notices[0].toStdString();
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")}) << "no torn temporary file left";
}

// --- reading the marks without a session

TEST_F(MarkFileTest, LookingAtTheMarksReadsWhereAStartWould)
{
    write_bytes(program_file(), two_marks);
    OtherUser::take_away(program_);
    MarkTable table;
    Helper first_run(as_other_user(helper_args("look")));
    EXPECT_EQ(first_run.lines_until(QStringLiteral("looked")),
              (QStringList{QStringLiteral("path ") + program_file(), QStringLiteral("looked 2")}));
    EXPECT_EQ(first_run.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(user_)) << "nothing is created";
}

TEST_F(MarkFileTest, ConflictCopyWhoseMarksCannotBeKeptAsideStaysWhole)
{
    write_bytes(program_file(), two_marks);
    const QString copy = QDir(program_).filePath(
        QStringLiteral("tolve.sync-conflict-20190821-093612-ABCDEF7.ini"));
    const QByteArray theirs = header + "marked3=20190815 Dentist moved\r\nmarked3=20190821 new\r\n";
    write_bytes(copy, theirs);

    // Files limited to a few bytes, as on a full disk: the kept copy of the day marked
    // otherwise cannot be written.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{8, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    const QStringList notices = file.load_marks(state.marks);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    ASSERT_EQ(notices.size(), 1) << notices.join(u'|').toStdString();
    EXPECT_TRUE(notices[0].contains(native(copy))) << notices[0].toStdString();
    EXPECT_EQ(read_bytes(copy), theirs) << "the copy stays whole";
    EXPECT_EQ(marks_of(state.marks), the_two_marks) << "nothing of it merged";
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());

    // Told once; the next start tries again.
    EXPECT_EQ(file.take_in_changes(state.marks).notices, QStringList());
    EXPECT_EQ(read_bytes(copy), theirs);
}

// --- one lock for one file, whatever the links that lead to it

struct LinkCase {
    const char* name;
    // Makes links in `temp` to the program folder or its mark file; gives the folder to use.
    std::function<QString(const QString& temp, const QString& program)> link;
};

class OneFileThroughALink : public MarkFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OneFileThroughALink, HasTheFilesLock)
{
    write_bytes(program_file(), two_marks);
    const QString other = GetParam().link(temp_.path(), program_);
    ASSERT_FALSE(other.isEmpty());
    MarkFile first(places());
    ASSERT_EQ(first.claim(), MarkFileClaim::claimed);
    MarkFile second({other, user_, locks_});
    ASSERT_EQ(second.path(), other + QStringLiteral("/tolve.ini"));
    EXPECT_EQ(second.lock_path(), first.lock_path());
    EXPECT_EQ(second.claim(), MarkFileClaim::held_elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Links, OneFileThroughALink,
                         ::testing::Values(LinkCase{"ToTheFolder",
                                                    [](const QString& temp, const QString& program) {
                                                        const QString link = temp + QStringLiteral("/linked");
                                                        return QFile::link(program, link) ? link : QString();
                                                    }},
                                           LinkCase{"ToTheFile",
                                                    [](const QString& temp, const QString& program) {
                                                        const QString folder = temp + QStringLiteral("/elsewhere");
                                                        return QDir().mkpath(folder) &&
                                                                       QFile::link(
                                                                           program + QStringLiteral("/tolve.ini"),
                                                                           folder + QStringLiteral("/tolve.ini"))
                                                                   ? folder
                                                                   : QString();
                                                    }}),
                         case_name<::testing::TestParamInfo<LinkCase>>);

}  // namespace
}  // namespace tolve
