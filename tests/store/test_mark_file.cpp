// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file on disk: the first run, where it lives, the lock against a second copy, and
// every way a close could lose marks (a file that could not be read, one changed meanwhile,
// a kill in the middle of the write), on every platform. What only POSIX or only Windows
// can make happen is in test_mark_file_linux.cpp and test_mark_file_windows.cpp.

#include "core/calendar_state.h"
#include "mark_file_test_support.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"
#include "store/platform/file_system.h"
#include "store_test_support.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

namespace tolve {
namespace {

using namespace test;

// --- the first run and a normal close

TEST_F(MarkFileTest, FirstRunCreatesTheFileWithTheHeaderAlone)
{
    MarkFile file(places());
    CalendarState state;
    EXPECT_EQ(file.load_marks(state.marks), QStringList());
    EXPECT_EQ(file.path(), program_file());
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
    file.load_marks(state.marks);
    const std::vector<std::vector<Mark>> tables = {
        the_two_marks, {{20190815, 3, "Dentist 10:30"}}, {}, {{20200229, 1, "Leap day"}}};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        state.marks = table_of(tables[i]);
        const SaveMoment moment = i + 1 < tables.size() ? SaveMoment::during_session : SaveMoment::at_close;
        // Its own earlier write is no change by someone else: nothing is kept aside.
        EXPECT_EQ(file.save_marks(state.marks, moment), QStringList()) << "save " << i;
        EXPECT_EQ(read_bytes(program_file()), QByteArray::fromStdString(mark_file_text(state.marks)))
            << "save " << i;
        EXPECT_TRUE(read_only(program_file())) << "save " << i;
        EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")}) << "save " << i;
    }
}

TEST_F(MarkFileTest, EditBetweenTwoSavesOfASessionIsMergedIn)
{
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    state.marks = table_of(the_two_marks);
    ASSERT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());

    const QByteArray edited = two_marks + "marked3=20191224 added by hand\r\n";
    ASSERT_TRUE(QFile::setPermissions(program_file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    write_bytes(program_file(), edited);
    state.marks = table_of({{20200101, 1, "mine"}});
    // The days this session removed go, the day added by hand stays: nothing to keep aside.
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    const QByteArray merged = " \r\nmarked1=20200101 mine\r\nmarked3=20191224 added by hand\r\n";
    EXPECT_EQ(read_bytes(program_file()), merged);
    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), merged) << "the table given back";
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());

    // The next save finds the file as it left it.
    state.marks = table_of(the_two_marks);
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
}

// --- where the file lives

TEST_F(MarkFileTest, ProgramFolderThatIsNoFolderSendsTheFileToThePerUserFolder)
{
    const QString not_a_folder = temp_.filePath(QStringLiteral("program-file"));
    write_bytes(not_a_folder, "x");
    MarkFile file({not_a_folder, user_, locks_});
    CalendarState state;
    file.load_marks(state.marks);
    EXPECT_EQ(file.path(), user_file());
    EXPECT_EQ(read_bytes(user_file()), header);
}

TEST_F(MarkFileTest, AWritableFolderSaysNothingAtTheStart)
{
    const Run result = run();
    EXPECT_EQ(result.load_notices, QStringList());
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
    EXPECT_TRUE(result.load_notices[0].contains(native(program_file()))) << result.load_notices[0].toStdString();
    EXPECT_TRUE(result.load_notices[0].contains(QStringLiteral("tolve-not-read-")));

    const QStringList kept = names_in(program_, QStringLiteral("tolve-not-read-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0] + QStringLiteral("/inside.txt")), "keep me");
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(native(program_ + "/" + kept[0])))
        << result.save_notices[0].toStdString();
    EXPECT_EQ(read_bytes(program_file()), two_marks);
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

// --- a file with lines the reader skipped or changed is kept aside whole at the start

struct LossCase {
    const char* name;
    QByteArray text;
    std::vector<Mark> marks;
    QStringList told;  // what the start's one box says besides the copy's name; empty: no box
};

class MarkFileLosses : public MarkFileTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(MarkFileLosses, TheFileAsItWasIsKeptAsideOnceAndTheUserToldWhy)
{
    const LossCase& c = GetParam();
    write_bytes(program_file(), c.text);
    const Run result = run();
    EXPECT_EQ(result.loaded, c.marks);
    EXPECT_EQ(result.save_notices, QStringList()) << "the save keeps no second copy";
    const QStringList kept = names_in(program_, QStringLiteral("tolve-*.ini"));
    if (c.told.isEmpty()) {
        EXPECT_EQ(result.load_notices, QStringList());
        EXPECT_EQ(kept, QStringList()) << "a file taken unchanged is never copied";
        return;
    }
    ASSERT_EQ(result.load_notices.size(), 1);
    const QString notice = result.load_notices[0];
    for (const QString& part : c.told)
        EXPECT_TRUE(notice.contains(part)) << "no \"" << part.toStdString() << "\" in\n" << notice.toStdString();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("tolve-original-"))) << kept[0].toStdString();
    EXPECT_TRUE(notice.contains(native(program_ + "/" + kept[0]))) << notice.toStdString();
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), c.text);
    EXPECT_EQ(read_bytes(program_file()), QByteArray::fromStdString(mark_file_text(table_of(c.marks))));
}

std::vector<Mark> first_marks_in_2020(int count)
{
    std::vector<Mark> marks;
    for (int i = 0; i < count; ++i)
        marks.push_back({make_date_key(2020, 1 + i / 28, 1 + i % 28), 1, "n"});
    return marks;
}

INSTANTIATE_TEST_SUITE_P(
    Files, MarkFileLosses,
    ::testing::Values(LossCase{"AsTheCalendarWritesIt", two_marks, the_two_marks, {}},
                      LossCase{"ByteOrderMarkAndLineFeeds",
                               "\xEF\xBB\xBF \nmarked2=20190815 Dentist 10:30\nmarked1=20190801\n",
                               the_two_marks,
                               {}},
                      LossCase{"HundredAndFiftyMarks",
                               marks_in_2020(150),
                               first_marks_in_2020(100),
                               {QStringLiteral("50 lines"), QStringLiteral("past the hundredth")}},
                      LossCase{"MixedEncodings",
                               " \r\nmarked1=20190801 Caf\xC3\xA9 \xE2\x82\xAC"
                               "5\r\nmarked2=20190802 Caf\xE9\r\n",
                               {{20190801, 1,
                                 "Caf\xC3\xA9 \xE2\x82\xAC"
                                 "5"},
                                {20190802, 2, "Caf\xC3\xA9"}},
                               {QStringLiteral("1 line"), QStringLiteral("Windows-1252")}},
                      LossCase{"EachKindOfSkippedLine",
                               " \r\nmarked1=20190801 a\r\nmarked2=20190801 again\r\nmarked1=20191301 b\r\n"
                               "marked1=9e999999 c\r\nmarked4=20190802 d\r\n[Tolve]\r\n",
                               {{20190801, 1, "a"}},
                               {QStringLiteral("5 lines"), QStringLiteral("repeating a day"),
                                QStringLiteral("no real day"), QStringLiteral("too large"),
                                QStringLiteral("other than 1, 2 or 3"), QStringLiteral("not marks")}},
                      LossCase{"NulBytes",
                               QByteArray(" \r\nmarked1=20190801 a\0b\r\n\0\0\0\r\n", 30),
                               {{20190801, 1, std::string("a\0b", 3)}},
                               {QStringLiteral("1 line"), QStringLiteral("not marks")}},
                      LossCase{"WrittenDifferently",
                               "MARKED1=20190801 a\r\nmarked2=20190802x\r\n",
                               {{20190801, 1, "a"}, {20190802, 2, ""}},
                               {QStringLiteral("2 lines"), QStringLiteral("differently")}}),
    case_name<::testing::TestParamInfo<LossCase>>);

// Any bytes at all, as the fuzzer tries on the reader alone: after a start and a save, either
// nothing was skipped and the file reads back as the same table, or the copy kept aside
// holds the bytes exactly.
TEST_F(MarkFileTest, AnyFileIsGivenBackOrKeptAsideByteForByte)
{
    std::vector<QByteArray> inputs;
    for (const QString& seed : QDir(QStringLiteral(FUZZ_SEEDS)).entryList(QDir::Files))
        inputs.push_back(read_bytes(QStringLiteral(FUZZ_SEEDS "/") + seed));
    const std::vector<QByteArray> pieces = {
        " ",        "\r\n",     "\n",       "\r",       "marked1=",     "MARKED2=",
        "marked4=", "20190801", "20191301", "01230405", "1e10    ",     " note",
        "\\",       "\\s",      "\xC3\xA9", "\xE9",     "\xEF\xBB\xBF", QByteArray(1, '\0'),
        "x",        "\t"};
    std::mt19937 random(11);
    for (int i = 0; i < 300; ++i) {
        QByteArray input;
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int k = 0; k < count; ++k)
            input += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        inputs.push_back(input);
    }
    ASSERT_GT(inputs.size(), 300u) << "the fuzzer's seed files were not found";

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const QByteArray& input = inputs[i];
        for (const QString& name : names_in(program_))
            ASSERT_TRUE(remove_file_of_test(program_ + "/" + name));
        write_bytes(program_file(), input);
        MarkTable expected;
        const bool lossless = read_mark_file_text(input.toStdString(), expected).lossless();
        const Run result = run();
        const QStringList kept = names_in(program_, QStringLiteral("tolve-*.ini"));
        MarkTable again;
        read_mark_file_text(read_bytes(program_file()).toStdString(), again);
        EXPECT_EQ(marks_of(again), result.loaded) << "input " << i << ": " << input.toStdString();
        if (lossless) {
            EXPECT_EQ(kept, QStringList()) << "input " << i;
        } else {
            ASSERT_EQ(kept.size(), 1) << "input " << i;
            EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), input) << "input " << i;
        }
    }
}

// --- a file moves between the platforms byte for byte

TEST_F(MarkFileTest, FileWrittenOnLinuxIsReadAndWrittenBackByteForByte)
{
    // Written by the Linux build: CR LF lines in UTF-8, a day of the year 123, notes with a
    // line break, with a space at the end and with backslashes.
    const QByteArray fixture = read_bytes(QStringLiteral(FIXTURES "/written-on-linux.ini"));
    const std::vector<Mark> marks = {{20190815, 2, "Dentist 10:30"},
                                     {20190801, 1, ""},
                                     {1230405, 1, "Year 123"},
                                     {20200229, 3,
                                      "Caf\xC3\xA9 \xE2\x82\xAC"
                                      "5 \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC"},
                                     {20191224, 2, "Line one\r\nLine two"},
                                     {20200101, 1, "ends in a space "},
                                     {99991231, 3, "back\\slash \\s"}};
    ASSERT_EQ(QByteArray::fromStdString(mark_file_text(table_of(marks))), fixture);
    // In a folder whose name is not ASCII, which every call on the file must carry whole.
    program_ = temp_.filePath(QString::fromUtf8("Kalender \xE2\x80\x93 M\xC3\xA4rkte \xE2\x9C\x93"));
    ASSERT_TRUE(QDir().mkpath(program_));
    write_bytes(program_file(), fixture);
    const Run result = run();
    EXPECT_EQ(result.loaded, marks);
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), fixture);
    EXPECT_TRUE(read_only(program_file()));
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
}

// --- a file someone else changed while the calendar ran is kept

TEST_F(MarkFileTest, FileChangedMeanwhileIsKeptAsideBeforeTheWrite)
{
    write_bytes(program_file(), two_marks);
    // A line that is no mark: no merge can take this version, so it is kept whole.
    const QByteArray edited = two_marks + "marked3=20191224 added by hand\r\nnot a mark, written by hand\r\n";
    const Run result = run([&](CalendarState& state) {
        write_bytes(program_file(), edited);
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(program_ + "/" + kept[0]), edited);
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(native(program_ + "/" + kept[0])))
        << result.save_notices[0].toStdString();
}

TEST_F(MarkFileTest, FileCreatedMeanwhileIsMergedIn)
{
    // The first run created the file; someone replaced it with their own marks, and this run
    // has marks of its own to write: the file gets both.
    const Run result = run([&](CalendarState& state) {
        write_bytes(program_file(), two_marks);
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    EXPECT_EQ(result.save_notices, QStringList());
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\nmarked1=20190801 \r\nmarked2=20190815 "
                                          "Dentist 10:30\r\n");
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

INSTANTIATE_TEST_SUITE_P(Meanwhile, MarkFileUntouched,
                         ::testing::Values(UntouchedCase{"LeftAlone", [](const QString&) {}},
                                           UntouchedCase{"Removed", [](const QString& f) { QFile::remove(f); }},
                                           UntouchedCase{"RewrittenWithTheSameText",
                                                         [](const QString& f) { write_bytes(f, two_marks); }}),
                         case_name<::testing::TestParamInfo<UntouchedCase>>);

// --- a save with nothing new to write leaves the file to whoever changed it

// What a sync of the folder does: the other machine's file, written whole under another name,
// takes the place of this one's.
void replace_from_elsewhere(const QString& file, const QByteArray& bytes)
{
    const QString incoming = file + QStringLiteral(".incoming");
    write_bytes(incoming, bytes);
    // Windows moves nothing over a read-only file.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    std::error_code failed;
    std::filesystem::rename(incoming.toStdU16String(), file.toStdU16String(), failed);
    ASSERT_FALSE(failed) << failed.message();
}

const QByteArray marked_elsewhere = two_marks + "marked1=20190821 from the other machine\r\n";

struct UnchangedTableCase {
    const char* name;
    SaveMoment moment;
    std::function<void(const QString& file)> meanwhile;  // what another program does to the file
    QByteArray after;                                    // the file after the save
    bool kept_changed;                                   // what was there is kept as tolve-changed
};

class MarkFileUnchangedTable : public MarkFileTest, public ::testing::WithParamInterface<UnchangedTableCase> {};

TEST_P(MarkFileUnchangedTable, IsWrittenOnlyWhereNoFileHoldsMarks)
{
    const UnchangedTableCase& c = GetParam();
    write_bytes(program_file(), two_marks);
    {
        MarkFile file(places());
        ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
        CalendarState state;
        ASSERT_EQ(file.load_marks(state.marks), QStringList());
        c.meanwhile(program_file());
        const QStringList notices = file.save_marks(state.marks, c.moment);
        EXPECT_EQ(read_bytes(program_file()), c.after);
        EXPECT_EQ(names_in(program_, QStringLiteral("tolve-changed-*.ini")).size(), c.kept_changed ? 1 : 0);
        EXPECT_EQ(notices.size(), c.kept_changed ? 1 : 0) << notices.join('\n').toStdString();
        EXPECT_EQ(names_in(program_, QStringLiteral("tolve.ini.*")), QStringList());
    }
    // The next start shows what the file holds now.
    MarkTable expected;
    read_mark_file_text(c.after.toStdString(), expected);
    EXPECT_EQ(run().loaded, marks_of(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, MarkFileUnchangedTable,
    ::testing::Values(
        UnchangedTableCase{"ReplacedBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { replace_from_elsewhere(f, marked_elsewhere); }, marked_elsewhere,
                           false},
        UnchangedTableCase{"ReplacedBeforeASessionSave", SaveMoment::during_session,
                           [](const QString& f) { replace_from_elsewhere(f, marked_elsewhere); }, marked_elsewhere,
                           false},
        UnchangedTableCase{"RewrittenInPlaceBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { write_bytes(f, marked_elsewhere); }, marked_elsewhere, false},
        // Emptied: it stays so, and the days it lost are kept beside it.
        UnchangedTableCase{"EmptiedBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { write_bytes(f, header); }, header, true},
        UnchangedTableCase{"CutShortBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { write_bytes(f, " \r\nmarked2=2019"); }, " \r\nmarked2=2019",
                           true},
        UnchangedTableCase{"OneDayRemovedElsewhereBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { replace_from_elsewhere(f, " \r\nmarked1=20190801 \r\n"); },
                           " \r\nmarked1=20190801 \r\n", false},
        UnchangedTableCase{"RemovedBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) { QFile::remove(f); }, two_marks, false},
        UnchangedTableCase{"RemovedBeforeASessionSave", SaveMoment::during_session,
                           [](const QString& f) { QFile::remove(f); }, two_marks, false},
        UnchangedTableCase{"ReplacedByAFolderBeforeTheClose", SaveMoment::at_close,
                           [](const QString& f) {
                               QFile::remove(f);
                               QDir().mkpath(f);
                           },
                           two_marks, true}),
    case_name<::testing::TestParamInfo<UnchangedTableCase>>);

TEST_F(MarkFileTest, FileEmptiedMeanwhileKeepsTheDaysItLostBesideIt)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    replace_from_elsewhere(program_file(), header);
    const QStringList notices = file.save_marks(state.marks, SaveMoment::at_close);
    EXPECT_EQ(read_bytes(program_file()), header);
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    // Exactly the lost days, as a mark file of their own that can be put back in its place.
    EXPECT_EQ(read_bytes(QDir(program_).filePath(kept[0])), two_marks);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("2 marked days"))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(kept[0])) << notices[0].toStdString();
}

TEST_F(MarkFileTest, UnchangedTableLeavesItsOwnFileInPlaceAndReadOnly)
{
    // A file as a user or another program wrote it, still writable.
    write_bytes(program_file(), two_marks);
    const std::optional<FileStamp> before = file_stamp(program_file());
    ASSERT_TRUE(before);
    const Run result = run();
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_TRUE(read_only(program_file()));
    const std::optional<FileStamp> after = file_stamp(program_file());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->file_id, before->file_id) << "the file was written again";
    EXPECT_EQ(after->modified_ns, before->modified_ns) << "the file was written again";
}

TEST_F(MarkFileTest, TableAsLastWrittenLeavesAReplacedFile)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    file.load_marks(state.marks);
    state.marks = table_of({{20200101, 1, "mine"}});
    ASSERT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    replace_from_elsewhere(program_file(), marked_elsewhere);
    // What this session last wrote, not what it first read, is the file's known text.
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(program_file()), marked_elsewhere);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
}

// --- a save merges another machine's version, day by day

// The calendar read two_marks and changed its table to `ours`; meanwhile a sync brought
// `theirs`. The save writes `file_after`, gives that table back, and keeps `kept` (empty:
// nothing) as the one tolve-changed file, told once with every day in `days_told`.
struct MergeAtSaveCase {
    const char* name;
    QByteArray ours;
    QByteArray theirs;
    QByteArray file_after;
    QByteArray kept;
    QStringList days_told;
};

class MarkFileMergeAtSave : public MarkFileTest, public ::testing::WithParamInterface<MergeAtSaveCase> {};

TEST_P(MarkFileMergeAtSave, WritesBothSidesAndKeepsWhatLostBesideIt)
{
    const MergeAtSaveCase& c = GetParam();
    write_bytes(program_file(), two_marks);
    {
        MarkFile file(places());
        ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
        CalendarState state;
        ASSERT_EQ(file.load_marks(state.marks), QStringList());
        state.marks = MarkTable{};
        read_mark_file_text(c.ours.toStdString(), state.marks);
        replace_from_elsewhere(program_file(), c.theirs);
        const QStringList notices = file.save_marks(state.marks, SaveMoment::during_session);

        EXPECT_EQ(read_bytes(program_file()), c.file_after);
        EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), c.file_after) << "the table given back";
        const QStringList kept = names_in(program_, QStringLiteral("tolve-*.ini"));
        if (c.kept.isEmpty()) {
            EXPECT_EQ(kept, QStringList());
            EXPECT_EQ(notices, QStringList());
        } else {
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(read_bytes(QDir(program_).filePath(kept[0])), c.kept);
            ASSERT_EQ(notices.size(), 1);
            EXPECT_TRUE(notices[0].contains(native(QDir(program_).filePath(kept[0])))) << notices[0].toStdString();
            for (const QString& day : c.days_told)
                EXPECT_TRUE(notices[0].contains(day)) << day.toStdString() << " in " << notices[0].toStdString();
        }
        // The merged file is now the one this session knows: the next save has nothing to tell.
        EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
        EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")).size(), c.kept.isEmpty() ? 0 : 1);
    }
    EXPECT_EQ(read_bytes(program_file()), c.file_after);
}

const QByteArray two_marks_and_mine = two_marks + "marked1=20200101 mine\r\n";

INSTANTIATE_TEST_SUITE_P(
    Elsewhere, MarkFileMergeAtSave,
    ::testing::Values(MergeAtSaveCase{"DifferentDaysBothEndUpInTheFile",
                                      two_marks_and_mine,
                                      marked_elsewhere,
                                      two_marks_and_mine + "marked1=20190821 from the other machine\r\n",
                                      {},
                                      {}},
                      MergeAtSaveCase{"SameDayKeepsOursAndTheirsBesideIt",
                                      " \r\nmarked2=20190815 Dentist 11:00\r\nmarked1=20190801 \r\n",
                                      " \r\nmarked2=20190815 Dentist 9:00\r\nmarked1=20190801 \r\n",
                                      " \r\nmarked2=20190815 Dentist 11:00\r\nmarked1=20190801 \r\n",
                                      " \r\nmarked2=20190815 Dentist 9:00\r\n",
                                      {QStringLiteral("15-Aug-2019")}},
                      MergeAtSaveCase{"DayRemovedHereAndChangedThereStaysRemoved",
                                      " \r\nmarked1=20190801 \r\n",
                                      " \r\nmarked3=20190815 Dentist 10:30\r\nmarked1=20190801 \r\n",
                                      " \r\nmarked1=20190801 \r\n",
                                      " \r\nmarked3=20190815 Dentist 10:30\r\n",
                                      {QStringLiteral("15-Aug-2019")}},
                      MergeAtSaveCase{"DayRemovedThereLeavesOurNewMark",
                                      two_marks_and_mine,
                                      " \r\nmarked1=20190801 \r\n",
                                      " \r\nmarked1=20190801 \r\nmarked1=20200101 mine\r\n",
                                      {},
                                      {}},
                      // Cleared there: an emptied file is more often a sync's accident than a wish, so the
                      // days it took away are kept beside it.
                      MergeAtSaveCase{"ClearAllThereAgainstOurNewMark",
                                      two_marks_and_mine,
                                      header,
                                      " \r\nmarked1=20200101 mine\r\n",
                                      " \r\nmarked1=20190801 \r\nmarked2=20190815 Dentist 10:30\r\n",
                                      {QStringLiteral("1-Aug-2019"), QStringLiteral("15-Aug-2019")}},
                      MergeAtSaveCase{"DayPastTheHundredthIsKeptBesideIt",
                                      two_marks + marks_in_2020(98).mid(3),
                                      marked_elsewhere,
                                      two_marks + marks_in_2020(98).mid(3),
                                      " \r\nmarked1=20190821 from the other machine\r\n",
                                      {QStringLiteral("21-Aug-2019")}}),
    case_name<::testing::TestParamInfo<MergeAtSaveCase>>);

// A version no merge can take whole is kept aside whole, as it is, and the table written.
struct NotMergedCase {
    const char* name;
    QByteArray theirs;
    qint64 size;  // the size it is given, sparse; 0: as it is
};

class MarkFileNotMerged : public MarkFileTest, public ::testing::WithParamInterface<NotMergedCase> {};

TEST_P(MarkFileNotMerged, IsKeptAsideWhole)
{
    const NotMergedCase& c = GetParam();
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    replace_from_elsewhere(program_file(), c.theirs);
    if (c.size > 0) {
        QFile grown(program_file());
        ASSERT_TRUE(grown.open(QIODevice::ReadWrite));
        ASSERT_TRUE(grown.resize(c.size));
    }
    state.marks = table_of({{20200101, 1, "mine"}});
    const QStringList notices = file.save_marks(state.marks, SaveMoment::during_session);
    EXPECT_EQ(marks_of(state.marks), (std::vector<Mark>{{20200101, 1, "mine"}})) << "the table as it was";
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    const QStringList kept = names_in(program_, QStringLiteral("tolve-changed-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    const QString kept_path = QDir(program_).filePath(kept[0]);
    if (c.size > 0)
        EXPECT_EQ(QFileInfo(kept_path).size(), c.size);
    else
        EXPECT_EQ(read_bytes(kept_path), c.theirs);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(native(kept_path))) << notices[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Elsewhere, MarkFileNotMerged,
                         ::testing::Values(NotMergedCase{"TooLargeToRead", two_marks, largest_mark_file + 1},
                                           NotMergedCase{"WithALineThatIsNoMark",
                                                         two_marks + "not a mark, written by hand\r\n", 0},
                                           NotMergedCase{"WithMoreThanAHundredMarks", marks_in_2020(101), 0}),
                         case_name<::testing::TestParamInfo<NotMergedCase>>);

// --- a change of the file is taken in while the calendar runs

// The calendar read two_marks and its table is now `ours` (not saved yet); meanwhile
// `meanwhile` happened to the file. Taking in the change writes nothing to the file; the table
// is then `table_after`, a save left to do when `save_needed`, and `kept` (empty: nothing) is
// the one tolve-changed file, told once with every day in `days_told`.
struct TakeInCase {
    const char* name;
    QByteArray ours;
    std::function<void(const QString& file)> meanwhile;
    QByteArray table_after;
    bool save_needed;
    QByteArray kept;
    QStringList days_told;
};

class MarkFileTakeIn : public MarkFileTest, public ::testing::WithParamInterface<TakeInCase> {};

TEST_P(MarkFileTakeIn, MergesTheFileIntoTheTableAndWritesNothing)
{
    const TakeInCase& c = GetParam();
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    state.marks = MarkTable{};
    read_mark_file_text(c.ours.toStdString(), state.marks);
    c.meanwhile(program_file());
    const QByteArray file_before = QFileInfo::exists(program_file()) ? read_bytes(program_file()) : QByteArray();
    const std::optional<FileStamp> stamp_before = file_stamp(program_file());

    const ChangesTakenIn taken = file.take_in_changes(state.marks);
    const QStringList& notices = taken.notices;

    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), c.table_after);
    EXPECT_EQ(taken.save_needed, c.save_needed);
    EXPECT_EQ(file_stamp(program_file()), stamp_before) << "the file is left as it is";
    if (stamp_before) {
        EXPECT_EQ(read_bytes(program_file()), file_before);
    }
    const QStringList kept = names_in(program_, QStringLiteral("tolve-*.ini"));
    if (c.kept.isEmpty()) {
        EXPECT_EQ(kept, QStringList());
        EXPECT_EQ(notices, QStringList());
    } else {
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(read_bytes(QDir(program_).filePath(kept[0])), c.kept);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].contains(native(QDir(program_).filePath(kept[0])))) << notices[0].toStdString();
        for (const QString& day : c.days_told)
            EXPECT_TRUE(notices[0].contains(day)) << day.toStdString() << " in " << notices[0].toStdString();
    }
    // Taken in once: asking again finds nothing new.
    const MarkTable table = state.marks;
    const ChangesTakenIn again = file.take_in_changes(state.marks);
    EXPECT_EQ(again.notices, QStringList());
    EXPECT_FALSE(again.save_needed);
    EXPECT_EQ(state.marks, table);
}

TEST_F(MarkFileTest, SaveAfterTakingInAChangeWithNoneOfOursLeavesTheFileAlone)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    // Another order than the table's: the table taken in is the file's own.
    const QByteArray theirs = " \r\nmarked1=20190821 from the other machine\r\nmarked1=20190801 \r\n"
                              "marked2=20190815 Dentist 10:30\r\n";
    replace_from_elsewhere(program_file(), theirs);
    const std::optional<FileStamp> stamp = file_stamp(program_file());
    ASSERT_TRUE(stamp);
    const ChangesTakenIn taken = file.take_in_changes(state.marks);
    EXPECT_EQ(taken.notices, QStringList());
    EXPECT_FALSE(taken.save_needed);
    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), theirs);

    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(file_stamp(program_file())->file_id, stamp->file_id) << "not replaced";
    EXPECT_EQ(read_bytes(program_file()), theirs);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
}

TEST_F(MarkFileTest, SaveAfterTakingInAChangeBesideOursWritesBoth)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    state.marks = table_of({{20190815, 2, "Dentist 10:30"}, {20190801, 1, ""}, {20200101, 1, "mine"}});
    replace_from_elsewhere(program_file(), marked_elsewhere);
    const ChangesTakenIn taken = file.take_in_changes(state.marks);
    EXPECT_EQ(taken.notices, QStringList());
    EXPECT_TRUE(taken.save_needed);
    EXPECT_EQ(read_bytes(program_file()), marked_elsewhere) << "left to the save";

    // The file taken in is the one known: what it replaces goes, nothing is kept aside.
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks + "marked1=20200101 mine\r\n"
                                                      "marked1=20190821 from the other machine\r\n");
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
}

TEST_F(MarkFileTest, FileRemovedWhileOpenIsWrittenAgainFromTheTable)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    CalendarState state;
    ASSERT_EQ(file.load_marks(state.marks), QStringList());
    remove_file_of_test(program_file());
    const ChangesTakenIn taken = file.take_in_changes(state.marks);
    EXPECT_EQ(taken.notices, QStringList());
    EXPECT_TRUE(taken.save_needed) << "a removed file is not all marks removed";
    EXPECT_EQ(QByteArray::fromStdString(mark_file_text(state.marks)), two_marks);
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::during_session), QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_FALSE(file.take_in_changes(state.marks).save_needed);
    EXPECT_EQ(names_in(program_, QStringLiteral("tolve-*.ini")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Elsewhere, MarkFileTakeIn,
    ::testing::Values(TakeInCase{"DayMoreThereIsTakenIn",
                                 two_marks,
                                 [](const QString& f) { replace_from_elsewhere(f, marked_elsewhere); },
                                 marked_elsewhere,
                                 false,
                                 {},
                                 {}},
                      TakeInCase{"DayMoreThereBesideOurNewMark",
                                 two_marks_and_mine,
                                 [](const QString& f) { replace_from_elsewhere(f, marked_elsewhere); },
                                 two_marks_and_mine + "marked1=20190821 from the other machine\r\n",
                                 true,
                                 {},
                                 {}},
                      TakeInCase{"SameDayKeepsOursAndTheirsBesideIt",
                                 " \r\nmarked2=20190815 Dentist 11:00\r\nmarked1=20190801 \r\n",
                                 [](const QString& f) {
                                     replace_from_elsewhere(
                                         f, " \r\nmarked2=20190815 Dentist 9:00\r\nmarked1=20190801 \r\n");
                                 },
                                 " \r\nmarked2=20190815 Dentist 11:00\r\nmarked1=20190801 \r\n",
                                 true,
                                 " \r\nmarked2=20190815 Dentist 9:00\r\n",
                                 {QStringLiteral("15-Aug-2019")}},
                      // An emptied file is more often a sync's accident than a wish: the days it took away are
                      // kept beside it, and told.
                      TakeInCase{"EmptiedThereKeepsTheDaysBesideIt",
                                 two_marks,
                                 [](const QString& f) { replace_from_elsewhere(f, header); },
                                 header,
                                 false,
                                 " \r\nmarked1=20190801 \r\nmarked2=20190815 Dentist 10:30\r\n",
                                 {QStringLiteral("1-Aug-2019"), QStringLiteral("15-Aug-2019")}},
                      TakeInCase{"UnchangedFileGivesNothing",
                                 two_marks_and_mine,
                                 [](const QString&) {},
                                 two_marks_and_mine,
                                 false,
                                 {},
                                 {}},
                      TakeInCase{"RewrittenWithTheSameTextGivesNothing",
                                 two_marks,
                                 [](const QString& f) { replace_from_elsewhere(f, two_marks); },
                                 two_marks,
                                 false,
                                 {},
                                 {}},
                      TakeInCase{
                          "LineThatIsNoMarkGivesNothing",
                          two_marks,
                          [](const QString& f) { replace_from_elsewhere(f, marked_elsewhere + "not a mark\r\n"); },
                          two_marks,
                          false,
                          {},
                          {}},
                      TakeInCase{"MoreThanAHundredMarksGiveNothing",
                                 two_marks,
                                 [](const QString& f) { replace_from_elsewhere(f, marks_in_2020(101)); },
                                 two_marks,
                                 false,
                                 {},
                                 {}}),
    case_name<::testing::TestParamInfo<TakeInCase>>);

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

// --- a per-user file beside a copy that can write its own folder

// Whose the per-user file is, as its record says, and which of the two files is newer.
enum class Record { none, this_folder, another_folder };

struct PerUserFileCase {
    const char* name;
    Record record;
    bool program_file_there;
    bool per_user_newer;
    bool fallback_read;     // the start shows the per-user file's marks
    bool fallback_kept;     // a save keeps it aside as tolve-saved-*, telling so
    bool fallback_retired;  // a save leaves neither it nor its record in its place
};

class PerUserFileBesideAWritableFolder : public MarkFileTest,
                                         public ::testing::WithParamInterface<PerUserFileCase> {
protected:
    void SetUp() override
    {
        MarkFileTest::SetUp();
        const PerUserFileCase& row = GetParam();
        ASSERT_TRUE(QDir().mkpath(user_));
        const QDateTime now = QDateTime::currentDateTime();
        if (row.program_file_there) {
            write_bytes(program_file(), own_marks);
            set_modified(program_file(), row.per_user_newer ? now.addDays(-1) : now);
        }
        write_bytes(user_file(), two_marks);
        set_modified(user_file(), row.per_user_newer ? now : now.addDays(-1));
        if (row.record != Record::none) {
            const QString other = temp_.filePath(QStringLiteral("other"));
            ASSERT_TRUE(QDir().mkpath(other));
            write_bytes(record(), (row.record == Record::this_folder ? program_ : other).toUtf8() + "\n");
        }
    }

    static void set_modified(const QString& path, const QDateTime& when)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    QString record() const { return user_file() + QStringLiteral(".for"); }

    const QByteArray own_marks = " \r\nmarked1=20200101 mine\r\n";
    const Mark added_mark{20300101, 2, "added"};
    const QByteArray added = "marked2=20300101 added\r\n";
};

TEST_P(PerUserFileBesideAWritableFolder, IsReadOnlyAsThisFoldersFallbackAndRetiredAtTheSave)
{
    const PerUserFileCase& row = GetParam();
    const QByteArray record_before = read_bytes(record());
    MarkTable looked;
    const MarkFileLook look = look_at_marks(places(), looked);

    // A mark made in the session, so that the save must write.
    const Run result = run([this](CalendarState& state) {
        std::vector<Mark> marks = marks_of(state.marks);
        marks.push_back(added_mark);
        state.marks = table_of(marks);
    });
    const std::vector<Mark> expected = row.fallback_read
                                           ? the_two_marks
                                           : (row.program_file_there ? std::vector<Mark>{{20200101, 1, "mine"}}
                                                                     : std::vector<Mark>{});
    std::vector<Mark> saved = expected;
    saved.push_back(added_mark);
    EXPECT_EQ(result.loaded, expected);
    EXPECT_EQ(marks_of(looked), expected) << "the export reads what the start reads";
    EXPECT_EQ(look.path, row.fallback_read ? user_file() : program_file());
    // Only the fallback's own story is told: no copy's save failed here otherwise.
    if (row.fallback_read) {
        ASSERT_EQ(result.load_notices.size(), 1);
        EXPECT_TRUE(result.load_notices[0].contains(QStringLiteral("newer")))
            << result.load_notices[0].toStdString();
        EXPECT_TRUE(result.load_notices[0].contains(native(user_file()))) << result.load_notices[0].toStdString();
    } else {
        EXPECT_EQ(result.load_notices, QStringList());
    }

    EXPECT_EQ(read_bytes(program_file()), (row.fallback_read ? two_marks : own_marks) + added)
        << "the save writes beside the program";
    const QStringList kept = names_in(user_, QStringLiteral("tolve-saved-*.ini"));
    if (row.fallback_kept) {
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(read_bytes(user_ + "/" + kept[0]), two_marks);
        ASSERT_EQ(result.save_notices.size(), 1);
        EXPECT_TRUE(result.save_notices[0].contains(native(user_ + "/" + kept[0])))
            << result.save_notices[0].toStdString();
    } else {
        EXPECT_EQ(kept, QStringList());
        EXPECT_EQ(result.save_notices, QStringList());
    }
    if (row.fallback_retired) {
        EXPECT_FALSE(QFileInfo::exists(user_file()));
        EXPECT_FALSE(QFileInfo::exists(record()));
    } else {
        EXPECT_EQ(read_bytes(user_file()), two_marks) << "another copy's file is left alone";
        EXPECT_EQ(read_bytes(record()), record_before);
    }

    // The next start reads beside the program and says nothing.
    const Run next = run();
    EXPECT_EQ(next.loaded, saved);
    EXPECT_EQ(next.load_notices, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PerUserFileBesideAWritableFolder,
    ::testing::Values(PerUserFileCase{"NewerWithoutARecord", Record::none, true, true, false, false, false},
                      PerUserFileCase{"NewerAndAnotherFolders", Record::another_folder, true, true, false, false,
                                      false},
                      PerUserFileCase{"OlderWithoutARecord", Record::none, true, false, false, false, false},
                      PerUserFileCase{"NewerAndThisFolders", Record::this_folder, true, true, true, false, true},
                      PerUserFileCase{"ThisFoldersWithNoFileBesideTheProgram", Record::this_folder, false, true,
                                      true, false, true},
                      PerUserFileCase{"OlderAndThisFolders", Record::this_folder, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkFileTest, FallbackReadAtTheStartIsWrittenBesideTheProgramByAnIdleClose)
{
    write_bytes(program_file(), header);
    QFile older(program_file());
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    older.close();
    ASSERT_TRUE(QDir().mkpath(user_));
    write_bytes(user_file(), two_marks);
    write_bytes(user_file() + QStringLiteral(".for"), program_.toUtf8() + "\n");
    // Nothing changes in the session: the marks are still newer than the file beside the program.
    const Run result = run();
    EXPECT_EQ(result.loaded, the_two_marks);
    EXPECT_EQ(result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(names_in(user_), QStringList()) << "the fallback is retired, and nothing else is left there";
}

TEST_F(MarkFileTest, FallbackChangedWhileOpenIsKeptWhenItIsRetired)
{
    ASSERT_TRUE(QDir().mkpath(user_));
    write_bytes(user_file(), two_marks);
    write_bytes(user_file() + QStringLiteral(".for"), program_.toUtf8() + "\n");
    const QByteArray theirs = " \r\nmarked3=20210101 theirs\r\n";
    const Run result = run([&](CalendarState&) { write_bytes(user_file(), theirs); });
    EXPECT_EQ(result.loaded, the_two_marks);
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    const QStringList kept = names_in(user_, QStringLiteral("tolve-saved-*.ini"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read_bytes(user_ + "/" + kept[0]), theirs);
    ASSERT_EQ(result.save_notices.size(), 1);
    EXPECT_TRUE(result.save_notices[0].contains(native(user_ + "/" + kept[0])))
        << result.save_notices[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(user_file()));
    EXPECT_FALSE(QFileInfo::exists(user_file() + QStringLiteral(".for")));
}

// --- temporary files of a save that was killed

TEST_F(MarkFileTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheStart)
{
    write_bytes(program_file(), two_marks);
    const QStringList left = {QStringLiteral("tolve.ini.Ab3dEf"), QStringLiteral("tolve.ini.x7y8z9")};
    const QStringList others = {QStringLiteral("tolve.ini.backup"), QStringLiteral("tolve.ini.Ab3dE"),
                                QStringLiteral("tolve.ini.Ab3dEfg"), QStringLiteral("tolve.ini.lock.Ab3dEf"),
                                QStringLiteral("other.ini.Ab3dEf")};
    for (const QString& name : left + others)
        write_bytes(program_ + "/" + name, " \r\nmarked1=2019");
    ASSERT_TRUE(QDir().mkpath(program_ + QStringLiteral("/tolve.ini.Folder")));
    const Run result = run();
    EXPECT_EQ(result.loaded, the_two_marks);
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(program_ + "/" + name)) << name.toStdString();
    for (const QString& name : others + QStringList{QStringLiteral("tolve.ini.Folder")})
        EXPECT_TRUE(QFileInfo::exists(program_ + "/" + name)) << name.toStdString();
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
    first.process().kill();
    ASSERT_TRUE(first.process().waitForFinished(10000));
    MarkFile second(places());
    ASSERT_TRUE(QFileInfo::exists(second.lock_path()));
    EXPECT_EQ(second.claim(), MarkFileClaim::claimed);
}

// A lock file beside the mark file: an earlier version's, or another machine's brought by
// a sync, under its own name or as the sync's conflict copy.
struct LockBesideCase {
    const char* name;
    const char* file_name;
    // The lock file as it arrives, from the bytes of a real claim's lock.
    std::function<QByteArray(const QByteArray& claimed)> arrives;
};

class LockBeside : public MarkFileTest, public ::testing::WithParamInterface<LockBesideCase> {};

TEST_P(LockBeside, NeitherBlocksTheStartNorIsTouched)
{
    const LockBesideCase& c = GetParam();
    write_bytes(program_file(), two_marks);
    // The other machine runs a copy on the same file (a sync's other end, or one file shared
    // over the network), with the lock in its own local folder.
    const QString there = temp_.filePath(QStringLiteral("locks-there"));
    std::optional<Helper> other;
    {
        const AnotherMachine machine(there);
        other.emplace(helper_args("hold"));
    }
    ASSERT_EQ(other->line(), QStringLiteral("claim claimed"));
    const QByteArray claimed = read_bytes(QDir(there).filePath(lock_name_for(program_file())));
    ASSERT_TRUE(claimed.startsWith(QByteArray::number(other->pid()) + '\n')) << claimed.toStdString();
    const QString beside = program_ + QLatin1Char('/') + QLatin1String(c.file_name);
    const QByteArray arrived = c.arrives(claimed);
    write_bytes(beside, arrived);
    const QStringList before = names_in(program_);

    const Run result = run([&](CalendarState& state) {
        EXPECT_EQ(names_in(program_), before) << "the claim made nothing beside the file";
        state.marks = table_of({{20200101, 1, "mine"}});
    });
    EXPECT_EQ(result.loaded, the_two_marks);
    EXPECT_EQ(result.load_notices + result.save_notices, QStringList());
    EXPECT_EQ(read_bytes(program_file()), " \r\nmarked1=20200101 mine\r\n");
    EXPECT_EQ(names_in(program_), before);
    EXPECT_EQ(read_bytes(beside), arrived);
    EXPECT_EQ(other->finish(), 0);
}

QByteArray on_another_host(const QByteArray& claimed)
{
    return claimed.left(claimed.indexOf('\n') + 1) + "far-away-host\n";
}

INSTANTIATE_TEST_SUITE_P(
    Left, LockBeside,
    ::testing::Values(LockBesideCase{"OfThisHost", "tolve.ini.lock",
                                     [](const QByteArray& claimed) { return claimed; }},
                      LockBesideCase{"OfAnotherHost", "tolve.ini.lock", on_another_host},
                      LockBesideCase{"AsASyncConflictCopy", "tolve.ini.sync-conflict-20240301-101500-ABCDEFG.lock",
                                     on_another_host},
                      LockBesideCase{"Empty", "tolve.ini.lock", [](const QByteArray&) { return QByteArray(); }}),
    case_name<::testing::TestParamInfo<LockBesideCase>>);

TEST_F(MarkFileTest, LockIsInTheLockFolderAndNothingIsBesideTheFile)
{
    write_bytes(program_file(), two_marks);
    MarkFile file(places());
    ASSERT_EQ(file.claim(), MarkFileClaim::claimed);
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
    EXPECT_EQ(QFileInfo(file.lock_path()).absolutePath(), QFileInfo(locks_).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(file.lock_path()).isFile());
}

TEST_F(MarkFileTest, LockFolderIsMadeWhenItIsMissing)
{
    ASSERT_TRUE(QDir(locks_).removeRecursively());
    MarkFile file(places());
    EXPECT_EQ(file.claim(), MarkFileClaim::claimed);
    EXPECT_EQ(MarkFile(places()).claim(), MarkFileClaim::held_elsewhere);
}

TEST_F(MarkFileTest, WithoutALockFolderTheFileIsUsedUnguarded)
{
    MarkFile file({program_, user_, QString()});
    EXPECT_EQ(file.claim(), MarkFileClaim::unguarded);
    EXPECT_EQ(file.lock_path(), QString());
    CalendarState state;
    file.load_marks(state.marks);
    state.marks = table_of(the_two_marks);
    EXPECT_EQ(file.save_marks(state.marks, SaveMoment::at_close), QStringList());
    EXPECT_EQ(read_bytes(program_file()), two_marks);
    EXPECT_EQ(names_in(program_), QStringList{QStringLiteral("tolve.ini")});
}

// Other spellings of the program folder's path, each leading to the same mark file.
struct SpellingCase {
    const char* name;
    std::function<QString(const QString& temp)> program_dir;
};

class OneFileSpelledTwice : public MarkFileTest, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(OneFileSpelledTwice, HasOneLock)
{
    write_bytes(program_file(), two_marks);
    ASSERT_TRUE(QDir().mkpath(user_));
    const QString other = GetParam().program_dir(temp_.path());
    MarkFile first(places());
    ASSERT_EQ(first.claim(), MarkFileClaim::claimed);
    MarkFile second({other, user_, locks_});
    ASSERT_EQ(QFileInfo(second.path()).canonicalFilePath(), QFileInfo(program_file()).canonicalFilePath())
        << second.path().toStdString();
    EXPECT_EQ(second.lock_path(), first.lock_path());
    EXPECT_EQ(second.claim(), MarkFileClaim::held_elsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OneFileSpelledTwice,
    ::testing::Values(
        SpellingCase{"WithDotDot", [](const QString& temp) { return temp + QStringLiteral("/user/../program"); }},
        SpellingCase{"WithDot", [](const QString& temp) { return temp + QStringLiteral("/./program/."); }},
        SpellingCase{"WithDoubledSeparators",
                     [](const QString& temp) { return temp + QStringLiteral("//program//"); }},
        SpellingCase{"Relative",
                     [](const QString& temp) {
                         return QDir::current().relativeFilePath(temp + QStringLiteral("/program"));
                     }}),
    case_name<::testing::TestParamInfo<SpellingCase>>);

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
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        helper.process().kill();
        ASSERT_TRUE(helper.process().waitForFinished(10000));

        const QByteArray now = read_bytes(program_file());
        MarkTable table;
        const MarkFileReading reading = read_mark_file_text(now.toStdString(), table);
        ASSERT_EQ(reading.accepted, max_marks)
            << "round " << round << ": a torn file of " << now.size() << " bytes";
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

// --- the names of the kept copies, which users find and a later start leaves alone

struct KeptNameCase {
    const char* name;
    KeptCopy kind;
    const char* file_name;
};

class KeptCopyNames : public ::testing::TestWithParam<KeptNameCase> {};

TEST_P(KeptCopyNames, StayAsTheyWereWritten)
{
    EXPECT_EQ(kept_copy_name(GetParam().kind, QStringLiteral("20190801-093000")),
              QString::fromLatin1(GetParam().file_name));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptCopyNames,
    ::testing::Values(KeptNameCase{"ChangedMeanwhile", KeptCopy::changed, "tolve-changed-20190801-093000.ini"},
                      KeptNameCase{"NotReadWhole", KeptCopy::not_read, "tolve-not-read-20190801-093000.ini"},
                      KeptNameCase{"Original", KeptCopy::original, "tolve-original-20190801-093000.ini"},
                      KeptNameCase{"SavedElsewhere", KeptCopy::saved, "tolve-saved-20190801-093000.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
