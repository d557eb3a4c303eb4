// SPDX-License-Identifier: GPL-3.0-or-later
// The named pipe on which the running calendar answers a second copy on Windows: any
// program of the user can connect to it, so idle, chatty or flooding callers must neither
// use up the calendar's handles nor keep a second copy from its answer.

#include "app/platform/single_copy.h"
#include "app/platform/single_copy_windows.h"
#include "tests/app/second_copy_support.h"
#include "tests/ui/window_fixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <windows.h>

namespace tolve {
namespace {

// Connects to the pipe, retrying while every instance is taken; the calendar's events run
// meanwhile, as it makes the next instance from its event loop.
HANDLE connect_to(const std::wstring& name, bool run_events)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        HANDLE pipe = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                    nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            return pipe;
        if (::GetLastError() != ERROR_PIPE_BUSY)
            return INVALID_HANDLE_VALUE;
        if (run_events)
            QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return INVALID_HANDLE_VALUE;
}

class SingleCopyPipeTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(temp_.isValid());
        lock_path_ = temp_.filePath(QStringLiteral("tolve.ini.lock"));
        mark_file_ = temp_.filePath(QStringLiteral("tolve.ini"));
        name_ = single_copy_pipe_name(lock_path_);
        ASSERT_FALSE(name_.empty());
    }

    void TearDown() override
    {
        for (HANDLE pipe : callers_)
            ::CloseHandle(pipe);
        WindowTest::TearDown();
    }

    // A caller of another program: connected, and saying what it is given.
    HANDLE call(const QByteArray& says = {})
    {
        HANDLE pipe = connect_to(name_, true);
        if (pipe == INVALID_HANDLE_VALUE)
            return pipe;
        callers_.push_back(pipe);
        if (says.isEmpty())
            return pipe;
        // From a thread of its own: a request longer than the pipe's buffer is written only as
        // the calendar reads, and it reads in this thread's events. The calendar may hang up
        // part of the way through.
        std::atomic<bool> done = false;
        std::thread writer([&] {
            DWORD written = 0;
            ::WriteFile(pipe, says.constData(), DWORD(says.size()), &written, nullptr);
            done = true;
        });
        // The calendar's time limit ends the write at the latest.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        writer.join();
        return pipe;
    }

    // What the calendar sent the caller before it hung up, waiting for the hang-up while the
    // calendar's events run; nothing when the caller is still connected after that wait.
    static std::optional<QByteArray> reply_before_hang_up(HANDLE pipe)
    {
        QByteArray got;
        bool hung_up = false;
        [[maybe_unused]] const bool ended = QTest::qWaitFor(
            [&] {
                DWORD ready = 0;
                if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &ready, nullptr)) {
                    hung_up = true;
                    return true;
                }
                if (ready > 0) {
                    QByteArray buffer(qsizetype(ready), '\0');
                    DWORD read = 0;
                    if (::ReadFile(pipe, buffer.data(), ready, &read, nullptr))
                        got.append(buffer.left(qsizetype(read)));
                }
                return false;
            },
            5000);
        return hung_up ? std::optional<QByteArray>(got) : std::nullopt;
    }

    QTemporaryDir temp_;
    QString lock_path_;
    QString mark_file_;
    std::wstring name_;
    std::vector<HANDLE> callers_;
};

TEST_F(SingleCopyPipeTest, ManyIdleCallersAreHeldToTheLimitAndTheSecondCopyIsStillAnswered)
{
    RunningCopy running(lock_path_, *windows);
    ASSERT_TRUE(running.listening());
    shown_calendar();
    calendar_window().hide();
    constexpr int idle = 60;
    for (int i = 0; i < idle; ++i)
        ASSERT_NE(call(), INVALID_HANDLE_VALUE) << "caller " << i;
    QTest::qWait(50);
    EXPECT_LE(running.callers(), 8);

    ask_from_another_thread(lock_path_, mark_file_);
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SingleCopyPipeTest, AFloodOfCallersDoesNotKeepTheSecondCopyFromItsAnswer)
{
    RunningCopy running(lock_path_, *windows);
    shown_calendar();
    calendar_window().hide();
    // Another program connects as fast as it can and never says anything.
    std::atomic<bool> flooding = true;
    std::atomic<int> connections = 0;
    std::thread flood([&] {
        std::vector<HANDLE> held;
        while (flooding) {
            HANDLE pipe = connect_to(name_, false);
            if (pipe == INVALID_HANDLE_VALUE)
                continue;
            ++connections;
            held.push_back(pipe);
        }
        for (HANDLE pipe : held)
            ::CloseHandle(pipe);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return connections > 20; }, 5000));

    ask_from_another_thread(lock_path_, mark_file_);
    flooding = false;
    flood.join();
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_LE(running.callers(), 8);
}

TEST_F(SingleCopyPipeTest, AnIdleCallerIsHungUpAfterAShortTime)
{
    RunningCopy running(lock_path_, *windows);
    HANDLE pipe = call();
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(reply_before_hang_up(pipe), QByteArray());
}

// A pipe of that name that someone else made first is not joined: its maker would hear the
// second copy instead of this calendar.
TEST_F(SingleCopyPipeTest, APipeMadeBeforeUnderItsNameIsNotJoined)
{
    // Wine makes a "first" instance of a pipe that exists all the same.
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        GTEST_SKIP() << "Wine does not refuse FILE_FLAG_FIRST_PIPE_INSTANCE on a pipe that exists";
    HANDLE other = ::CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES,
                                      64, 64, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    {
        RunningCopy running(lock_path_, *windows);
        EXPECT_FALSE(running.listening());
    }
    ::CloseHandle(other);
}

struct RequestCase {
    const char* name;
    QByteArray says;
    QByteArray reply;
};

void PrintTo(const RequestCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleCopyPipeRequest : public SingleCopyPipeTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SingleCopyPipeRequest, IsAnsweredOnceAndTheCallerHungUp)
{
    RunningCopy running(lock_path_, *windows);
    shown_calendar();
    calendar_window().hide();
    HANDLE pipe = call(GetParam().says);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(reply_before_hang_up(pipe).value_or("(still connected)"), GetParam().reply);
    EXPECT_EQ(calendar_window().isVisible(), !GetParam().reply.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SingleCopyPipeRequest,
    ::testing::Values(RequestCase{"Show", "show\n", "shown\n"},
                      RequestCase{"ShowTwice", "show\nshow\n", "shown\n"},
                      RequestCase{"AnotherWord", "hello\n", ""}, RequestCase{"ShowWithoutItsLineEnd", "show", ""},
                      RequestCase{"ALongLineWithoutEnd", QByteArray(1000, 'x'), ""},
                      RequestCase{"ShowAfterALongLine", QByteArray(1000, 'x') + "\nshow\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The import: the file's bytes with their length, held to a bound and to a time limit, through
// a pipe whose buffer holds a few hundred bytes.
class SingleCopyPipeImport : public SingleCopyPipeTest {
protected:
    ImportAnswer import_from_another_thread(const ImportRequest& request)
    {
        return tolve::import_from_another_thread(lock_path_, request);
    }

    std::vector<ImportRequest> received_;
};

constexpr Date day(int y, unsigned m, unsigned d)
{
    return channel_day(y, m, d);
}

TEST_F(SingleCopyPipeImport, TheSecondCopysTextAndOptionsArriveAndItsReportComesBack)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    const QByteArray text = "BEGIN:VCALENDAR\r\n" + QByteArray(3 * 1024 * 1024, 'x') + "END:VCALENDAR\r\n";
    const std::vector<QByteArray> texts{text, "", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"};
    const ImportAnswer answer = import_from_another_thread({texts, day(2027, 1, 4), day(2028, 1, 4), 2, true});
    EXPECT_EQ(answer.outcome, ImportAnswer::Outcome::imported);
    EXPECT_EQ(answer.report, QStringLiteral("got %1,0,32").arg(text.size()));
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].texts, texts);
    EXPECT_EQ(received_[0].from, day(2027, 1, 4));
    EXPECT_EQ(received_[0].to, day(2028, 1, 4));
    EXPECT_EQ(received_[0].kind, 2);
    EXPECT_TRUE(received_[0].dry_run);
}

TEST_F(SingleCopyPipeImport, AReportLongerThanThePipeHoldsArrivesWhole)
{
    const QString report = QString(2 * 1024 * 1024, QChar(0x00e9));  // two bytes each in UTF-8
    RunningCopy running(lock_path_, *windows, [&report](const ImportRequest&) {
        return ImportAnswer{ImportAnswer::Outcome::not_ical, report};
    });
    const ImportAnswer answer = import_from_another_thread({{"text"}, day(2027, 1, 4), day(2028, 1, 4), 0, false});
    EXPECT_EQ(answer.outcome, ImportAnswer::Outcome::not_ical);
    EXPECT_EQ(answer.report, report);
}

// A box the import shows runs the listener's events: callers flooding in meanwhile push out
// others, never the caller whose import runs, nor take its instance.
TEST_F(SingleCopyPipeImport, CallersFloodingInDuringTheImportDoNotTakeItsAnswer)
{
    RunningCopy running(lock_path_, *windows, [this](const ImportRequest&) {
        for (int i = 0; i < 40; ++i)
            call();
        QTest::qWait(200);
        return ImportAnswer{ImportAnswer::Outcome::imported, QStringLiteral("done")};
    });
    const ImportAnswer answer = import_from_another_thread({{"text"}, day(2027, 1, 4), day(2028, 1, 4), 0, false});
    EXPECT_EQ(answer.outcome, ImportAnswer::Outcome::imported);
    EXPECT_EQ(answer.report, QStringLiteral("done"));
    EXPECT_LE(running.callers(), 9);
}

// The box of a busy calendar answers at once, and the second copy is told so.
TEST_F(SingleCopyPipeImport, ABusyCalendarSaysSo)
{
    RunningCopy running(lock_path_, *windows, [](const ImportRequest&) {
        return ImportAnswer{ImportAnswer::Outcome::busy, {}};
    });
    EXPECT_EQ(import_from_another_thread({{"text"}, day(2027, 1, 4), day(2028, 1, 4), 0, false}).outcome,
              ImportAnswer::Outcome::busy);
}

TEST_F(SingleCopyPipeImport, ACalendarThatImportsNothingLeavesTheSecondCopyUnanswered)
{
    RunningCopy running(lock_path_, *windows);
    EXPECT_EQ(import_from_another_thread({{"text"}, day(2027, 1, 4), day(2028, 1, 4), 0, false}).outcome,
              ImportAnswer::Outcome::no_answer);
}

TEST_F(SingleCopyPipeImport, AFileBeyondTheBoundIsNotSent)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    const QByteArray half(8 * 1024 * 1024, 'x');
    EXPECT_EQ(import_from_another_thread({{half, half}, day(2027, 1, 4), day(2028, 1, 4), 0, false}).outcome,
              ImportAnswer::Outcome::too_big);
    EXPECT_TRUE(received_.empty());
}

// Another program that says an import is beyond the bound is told so, though it goes on
// sending, and is then hung up on.
TEST_F(SingleCopyPipeImport, ACallerGoingOnBeyondTheBoundIsToldSo)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    HANDLE pipe = call("import 16777217 1 20000 20365 0 0\n" + QByteArray(100000, 'x'));
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(reply_before_hang_up(pipe).value_or("(still connected)"), "too-big\n");
    EXPECT_TRUE(received_.empty());
}

class SingleCopyPipeImportRequest : public SingleCopyPipeImport,
                                    public ::testing::WithParamInterface<ImportCase> {};

TEST_P(SingleCopyPipeImportRequest, IsCarriedOutOnlyWhenWholeAndAsLongAsItSaid)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    HANDLE pipe = call(GetParam().says);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(reply_before_hang_up(pipe).value_or("(still connected)"), GetParam().reply);
    EXPECT_EQ(received_.size(), GetParam().imported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, SingleCopyPipeImportRequest, ::testing::ValuesIn(import_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
