// The mark file on disk: the first run, where it lives, the lock against a second copy, and
// every way a close could lose marks (a file that could not be read, one changed meanwhile,
// a folder that cannot be written, a full disk, a kill in the middle of the write).

#include "core/calendar_state.h"
#include "mark_file_test_support.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"
#include "store_test_support.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>

namespace tolve {
namespace {

using namespace test;

const QByteArray header = " \r\n";
const QByteArray two_marks = " \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=20190801 \r\n";
const std::vector<Mark> the_two_marks = {{20190815, 2, "Dentist 10:30"}, {20190801, 1, ""}};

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

// --- the first run and a normal close

TEST_F(MarkFileTest, FirstRunCreatesTheFileWithTheHeaderAlone)
{
    MarkFile file(places());
    CalendarState state;
    EXPECT_EQ(file.load_marks(state), QStringList());
    EXPECT_EQ(state.mark_file_path, program_file().toStdString());
    EXPECT_EQ(mark_count(state.marks), 0);
    EXPECT_EQ(read_bytes(program_file()), header);
    EXPECT_FALSE(read_only(program_file())) << "a new file is not read-only until the first close";
    EXPECT_FALSE(holds_open(program_file()));
}

TEST_F(MarkFileTest, CloseWritesTheTableReadOnlyAndLeavesNothingElse)
{
    const Run first = run([](CalendarState& state) { state.marks = table_of(the_two_marks); });
    EXPECT_EQ(first.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")}) << "no lock, no temporary file";

    const Run second = run();
    EXPECT_EQ(second.loaded, the_two_marks);
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(second.load_notices + second.save_notices, QStringList());
}

TEST_F(MarkFileTest, EverySaveWritesTheTableAsItIsThen)
{
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state);
    const std::vector<std::vector<Mark>> tables = {
        the_two_marks, {{20190815, 3, "Dentist 10:30"}}, {}, {{20200229, 1, "Leap day"}}};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        state.marks = table_of(tables[i]);
        const SaveMoment moment = i + 1 < tables.size() ? SaveMoment::during_session : SaveMoment::at_close;
        // Its own earlier write is no change by someone else: nothing is kept aside.
        EXPECT_EQ(file.save_marks(state, moment), QStringList()) << "save " << i;
        EXPECT_EQ(read_bytes(program_file()), QByteArray::fromStdString(mark_file_text(state.marks))) << "save " << i;
        EXPECT_TRUE(read_only(program_file())) << "save " << i;
        EXPECT_EQ(names_in(program_), (QStringList{QStringLiteral("tolve.ini"), QStringLiteral("tolve.ini.lock")}))
            << "save " << i;
    }
}

TEST_F(MarkFileTest, EditBetweenTwoSavesOfASessionIsKeptAside)
{
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state);
    state.marks = table_of(the_two_marks);
    ASSERT_EQ(file.save_marks(state, SaveMoment::during_session), QStringList());

    const QByteArray edited = two_marks + "marked3=20191224 added by hand\r\n";
    ASSERT_TRUE(QFile::setPermissions(program_file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    write_bytes(program_file(), edited);
    state.marks = table_of({{20200101, 1, "mine"}});
    const QStringList notices = file.save_marks(state, SaveMoment::during_session);
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), edited);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(program_ + "/" + kept[0])) << notices[0].toStdString();

    // The copy was kept once; the next save finds the file as it left it.
    state.marks = table_of(the_two_marks);
    EXPECT_EQ(file.save_marks(state, SaveMoment::at_close), QStringList());
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-changed-*.ini")), kept);
    EXPECT_EQ(read_bytes(program_file()), two_marks);
}

TEST_F(MarkFileTest, FailingSessionSavesSayItOnceAndKeepTrying)
{
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state);
    const QString moved = temp_.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(program_, moved));
    write_bytes(program_, "no longer a folder");

    state.marks = table_of(the_two_marks);
    const QStringList first = file.save_marks(state, SaveMoment::during_session);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].contains(user_file())) << first[0].toStdString();
    EXPECT_EQ(read_bytes(user_file()), two_marks);

    // Later failures are silent, yet every save still puts the marks in the same place.
    state.marks = table_of({{20200101, 1, "mine"}});
    EXPECT_EQ(file.save_marks(state, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(user_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_EQ(names_in(user_, QStringLiteral("*.ini")), QStringList{QStringLiteral("tolve.ini")});

    // The folder is back: the next save writes the file again, and a new failure is told.
    ASSERT_TRUE(QFile::remove(program_));
    ASSERT_TRUE(QDir().rename(moved, program_));
    EXPECT_EQ(file.save_marks(state, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    ASSERT_TRUE(QDir().rename(program_, moved));
    write_bytes(program_, "no longer a folder");
    EXPECT_EQ(file.save_marks(state, SaveMoment::during_session).size(), 1);

    // The close always says where the marks went.
    state.marks = table_of(the_two_marks);
    const QStringList at_close = file.save_marks(state, SaveMoment::at_close);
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
    Helper helper(helper_args("session"), true);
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

TEST_F(MarkFileTest, ProgramFolderThatIsNoFolderSendsTheFileToThePerUserFolder)
{
    const QString not_a_folder = temp_.filePath(QStringLiteral("program-file"));
    write_bytes(not_a_folder, "x");
    MarkFile file({not_a_folder, user_});
    CalendarState state;
    file.load_marks(state);
    EXPECT_EQ(file.path(), user_file());
    EXPECT_EQ(read_bytes(user_file()), header);
}

TEST_F(MarkFileTest, UnwritableProgramFolderSendsTheFileToThePerUserFolder)
{
    OtherUser::take_away(program_);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(helper_args("session"), true);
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
    Helper helper(helper_args("session"), true);
    const QStringList loaded = helper.lines_until(QStringLiteral("loaded"));
    EXPECT_TRUE(loaded.contains(QStringLiteral("loaded 2"))) << loaded.join('\n').toStdString();
    helper.tell("save");
    helper.lines_until(QStringLiteral("saved"));
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), two_marks) << "the program's file is only read";
    EXPECT_EQ(read_bytes(user_file()), two_marks + "marked2=20300101 added\r\n");
}

// --- a file that could not be read whole is kept, not replaced

TEST_F(MarkFileTest, FolderInPlaceOfTheFileIsKeptAside)
{
    ASSERT_TRUE(QDir().mkpath(program_file()));
    write_bytes(program_file() + QStringLiteral("/inside.txt"), "keep me");
    const Run result = run([&](CalendarState& state) {
        EXPECT_FALSE(holds_open(program_file())) << "the file is closed after a failed read";
        state.marks = table_of(the_two_marks);
    });
    ASSERT_EQ(result.load_notices.size(), 1);
    EXPECT_TRUE(result.load_notices[0].contains(program_file())) << result.load_notices[0].toStdString();
    EXPECT_TRUE(result.load_notices[0].contains(QStringLiteral("tolve-not-read-")));

    const QStringList kept = names_in(program_, QStringLiteral("tolve-not-read-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0] + QStringLiteral("/inside.txt")), "keep me");
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(program_ + "/" + kept[0])) << result.save_notices[0].toStdString();
    EXPECT_EQ(read_bytes(program_file()), two_marks);
}

TEST_F(MarkFileTest, UnreadableFileIsKeptAsideWithEveryMark)
{
    OtherUser::give(program_);
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0);
    Helper helper(helper_args("session"), true);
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
}

TEST_F(MarkFileTest, FileTooLargeToReadIsKeptAside)
{
    {
        QFile huge(program_file());
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(two_marks);
        ASSERT_TRUE(huge.resize(largest_mark_file + 1));  // sparse: no disk space taken
    }
    const Run result = run([&](CalendarState&) { EXPECT_FALSE(holds_open(program_file())); });
    ASSERT_EQ(result.load_notices.size(), 1);
    EXPECT_TRUE(result.load_notices[0].contains(QStringLiteral("larger than")));
    const QStringList kept = names_in(program_, QStringLiteral("tolve-not-read-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(QFileInfo(program_ + "/" + kept[0]).size(), largest_mark_file + 1);
    EXPECT_EQ(read_bytes(program_file()), header);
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

// A device that gives part of a file and then fails, as a failing disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray before) : before_(std::move(before)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (before_.isEmpty()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(max, before_.size());
        std::memcpy(data, before_.constData(), static_cast<std::size_t>(n));
        before_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray before_;
};

TEST(MarkFileReading, AFailureHalfwayKeepsWhatCameBeforeIt)
{
    const QByteArray before = " \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=2019";
    FailingDevice device(before);
    const MarkFileBytes read = read_mark_file_bytes(device);
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.failure, QStringLiteral("Input/output error"));
    EXPECT_EQ(read.bytes, before);

    MarkTable table;
    read_mark_file_text(read.bytes.toStdString(), table, !read.complete);
    EXPECT_EQ(marks_of(table), (std::vector<Mark>{{20190815, 2, "Dentist 10:30"}}));
}

TEST(MarkFileReading, AWholeFileIsComplete)
{
    QBuffer buffer;
    buffer.setData(QByteArray(200000, 'x'));
    buffer.open(QIODevice::ReadOnly);
    const MarkFileBytes read = read_mark_file_bytes(buffer);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.bytes.size(), 200000);
}

// --- a file someone else changed while the calendar ran is kept

TEST_F(MarkFileTest, FileChangedMeanwhileIsKeptAsideBeforeTheWrite)
{
    write_bytes(program_file(), two_marks);
    const QByteArray edited = two_marks + "marked3=20191224 added by hand\r\n";
    const Run result = run([&](CalendarState& state) {
        write_bytes(program_file(), edited);
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), edited);
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(program_ + "/" + kept[0])) << result.save_notices[0].toStdString();
}

TEST_F(MarkFileTest, FileCreatedMeanwhileIsKeptAside)
{
    // The first run created the file; someone replaced it with their own marks.
    const Run result = run([&](CalendarState&) { write_bytes(program_file(), two_marks); });
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), two_marks);
    EXPECT_EQ(read_bytes(program_file()), header);
}

TEST_F(MarkFileTest, ChangedFileThatCannotBeKeptAsideIsNotReplaced)
{
    OtherUser::give(program_);
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0644);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(helper_args("session"), true);
    ASSERT_TRUE(helper.lines_until(QStringLiteral("loaded")).contains(QStringLiteral("loaded 2")));
    const QByteArray edited = two_marks + "marked3=20191224 added by hand\r\n";
    write_bytes(program_file(), edited);
    OtherUser::take_away(program_);  // no room for a copy beside it
    helper.tell("save");
    const QStringList notices = notices_in(helper.lines_until(QStringLiteral("saved")));
    EXPECT_EQ(helper.finish(), 0);
    EXPECT_EQ(read_bytes(program_file()), edited);
    EXPECT_EQ(read_bytes(user_file()), two_marks + "marked2=20300101 added\r\n");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(program_file())) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(user_file())) << notices[0].toStdString();
}

struct UntouchedCase {
    const char* name;
    std::function<void(const QString& file)> meanwhile;
};

class MarkFileUntouched : public MarkFileTest, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(MarkFileUntouched, NothingIsKeptAsideWhenNothingWouldBeLost)
{
    write_bytes(program_file(), two_marks);
    const Run result = run([&](CalendarState& state) {
        GetParam().meanwhile(program_file());
        state.marks = table_of(the_two_marks);
    });
    EXPECT_EQ(result.save_notices, QStringList());
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(read_bytes(program_file()), two_marks);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, MarkFileUntouched,
    ::testing::Values(UntouchedCase{"LeftAlone", [](const QString&) {}},
                      UntouchedCase{"Removed", [](const QString& f) { QFile::remove(f); }},
                      UntouchedCase{"RewrittenWithTheSameText", [](const QString& f) { write_bytes(f, two_marks); }}),
    case_name<::testing::TestParamInfo<UntouchedCase>>);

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
    OtherUser::give(program_);
    write_bytes(program_file(), two_marks);
    OtherUser::give(program_file(), 0644);
    ASSERT_TRUE(QDir().mkpath(user_));
    OtherUser::give(user_);
    Helper helper(helper_args("session"), true);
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
    EXPECT_TRUE(result.save_notices[0].contains(QStringLiteral("could not be saved"))) << result.save_notices[0].toStdString();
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

TEST_F(MarkFileTest, LookingAtTheMarksTakesNoLockAndWritesNothing)
{
    write_bytes(program_file(), two_marks);
    Helper running(helper_args("hold"));
    ASSERT_EQ(running.line(), QStringLiteral("claim claimed"));
    const QStringList before = names_in(program_);
    MarkTable table;
    const MarkFileLook look = look_at_marks(places(), table);
    EXPECT_EQ(look.path, program_file());
    EXPECT_TRUE(look.found);
    EXPECT_TRUE(look.complete);
    EXPECT_EQ(marks_of(table), the_two_marks);
    EXPECT_EQ(names_in(program_), before);
    EXPECT_FALSE(QFileInfo::exists(user_));
    EXPECT_EQ(running.finish(), 0);
}

TEST_F(MarkFileTest, LookingAtMissingMarksCreatesNothing)
{
    MarkTable table;
    const MarkFileLook look = look_at_marks(places(), table);
    EXPECT_FALSE(look.found);
    EXPECT_EQ(look.path, program_file());
    EXPECT_EQ(names_in(program_), QStringList());
    EXPECT_EQ(mark_count(table), 0);
}

TEST_F(MarkFileTest, LookingAtTheMarksReadsWhereAStartWould)
{
    write_bytes(program_file(), two_marks);
    OtherUser::take_away(program_);
    MarkTable table;
    Helper first_run(helper_args("look"), true);
    EXPECT_EQ(first_run.lines_until(QStringLiteral("looked")),
              (QStringList{QStringLiteral("path ") + program_file(), QStringLiteral("looked 2")}));
    EXPECT_EQ(first_run.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(user_)) << "nothing is created";
}

// --- one copy per file

TEST_F(MarkFileTest, SecondCopyIsKeptAwayWhileTheFirstRuns)
{
    Helper first(helper_args("hold"));
    ASSERT_EQ(first.line(), QStringLiteral("claim claimed"));
    MarkFile second(places());
    EXPECT_EQ(second.claim(), MarkFileClaim::held_elsewhere);

    // Hours later the lock is still the running copy's.
    const QDateTime long_ago = QDateTime::currentDateTime().addDays(-1);
    QFile lock(second.lock_path());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(long_ago, QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::held_elsewhere);
    EXPECT_EQ(first.finish(), 0);
}

TEST_F(MarkFileTest, LockOfAKilledCopyIsTakenOver)
{
    Helper first(helper_args("hold"));
    ASSERT_EQ(first.line(), QStringLiteral("claim claimed"));
    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGKILL), 0);
    first.process().waitForFinished(10000);
    ASSERT_TRUE(QFileInfo::exists(program_file() + QStringLiteral(".lock")));
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::claimed);
}

TEST_F(MarkFileTest, LockGoesWithTheCopy)
{
    {
        MarkFile first(places());
        ASSERT_EQ(first.claim(), MarkFileClaim::claimed);
        EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::held_elsewhere);
    }
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::claimed);
}

// --- a kill at any moment of a save

TEST_F(MarkFileTest, KilledAnywhereInASaveLeavesTheOldFileOrTheNewOne)
{
    // The helper saves two full tables in turn as fast as it can; killed at random moments,
    // it must leave one of the two files whole every time.
    QByteArray tables[2];
    std::mt19937 random(4);
    int seen[2] = {0, 0};
    for (int round = 0; round < 150; ++round) {
        Helper helper(helper_args("save-loop"));
        ASSERT_EQ(helper.line(), QStringLiteral("ready"));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ASSERT_EQ(::kill(static_cast<pid_t>(helper.pid()), SIGKILL), 0);
        helper.process().waitForFinished(10000);

        const QByteArray now = read_bytes(program_file());
        MarkTable table;
        const MarkFileReading reading = read_mark_file_text(now.toStdString(), table);
        ASSERT_EQ(reading.accepted, max_marks) << "round " << round << ": a torn file of " << now.size() << " bytes";
        ASSERT_EQ(now, QByteArray::fromStdString(mark_file_text(table))) << "round " << round;
        const int which = table.mark_notes[0][0] == 'a' ? 0 : 1;
        if (tables[which].isEmpty())
            tables[which] = now;
        ASSERT_EQ(now, tables[which]) << "round " << round;
        ++seen[which];
        ASSERT_EQ(names_in(program_, QStringLiteral("tolve-*-*.ini")), QStringList()) << "round " << round;
    }
    // Both tables were caught, so the kills fell at many points of the saves.
    EXPECT_GT(seen[0], 10);
    EXPECT_GT(seen[1], 10);
}

}  // namespace
}  // namespace tolve
