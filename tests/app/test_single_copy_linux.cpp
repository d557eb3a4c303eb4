// SPDX-License-Identifier: GPL-3.0-or-later
// The socket on which the running calendar answers a second copy: any program of the user
// can connect to it, so idle, chatty or flooding callers must neither use up the
// calendar's descriptors nor keep a second copy from its answer.

#include "app/platform/single_copy.h"
#include "tests/app/second_copy_support.h"
#include "tests/ui/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolve {
namespace {

int open_descriptors()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Waits for a real state, letting the calendar's events run meanwhile.
bool eventually(const std::function<bool()>& holds)
{
    return QTest::qWaitFor(holds, 5000);
}

class SingleCopyTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(temp_.isValid());
        saved_runtime_ = qgetenv("XDG_RUNTIME_DIR");
        use_runtime_folder(temp_.filePath(QStringLiteral("runtime")));
        lock_path_ = temp_.filePath(QStringLiteral("tolve.ini.lock"));
        mark_file_ = temp_.filePath(QStringLiteral("tolve.ini"));
    }

    void TearDown() override
    {
        for (const int fd : callers_)
            ::close(fd);
        qputenv("XDG_RUNTIME_DIR", saved_runtime_);
        WindowTest::TearDown();
    }

    void use_runtime_folder(const QString& folder)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        runtime_ = folder;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }

    // The one socket the running copy made in the runtime folder.
    QString socket_path() const
    {
        const QStringList names = QDir(runtime_).entryList({QStringLiteral("tolve-*")}, QDir::System);
        return names.size() == 1 ? runtime_ + QLatin1Char('/') + names[0] : QString();
    }

    // A caller of another program: connected, and saying what it is given.
    int call(const QByteArray& says = {})
    {
        const QByteArray path = QFile::encodeName(socket_path());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
            return -1;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        callers_.push_back(fd);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return -1;
        if (!says.isEmpty() && ::send(fd, says.constData(), size_t(says.size()), MSG_NOSIGNAL) != says.size())
            return -1;
        return fd;
    }

    // What the calendar sent the caller before it hung up, waiting for the hang-up while the
    // calendar's events run; nothing when the caller is still connected after that wait.
    static std::optional<QByteArray> reply_before_hang_up(int fd)
    {
        QByteArray got;
        bool hung_up = false;
        eventually([&] {
            for (;;) {
                char buffer[64];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0) {
                    got.append(buffer, n);
                    continue;
                }
                hung_up = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                return hung_up;
            }
        });
        return hung_up ? std::optional<QByteArray>(got) : std::nullopt;
    }

    QTemporaryDir temp_;
    QByteArray saved_runtime_;
    QString runtime_;
    QString lock_path_;
    QString mark_file_;
    std::vector<int> callers_;
};

TEST_F(SingleCopyTest, ManyIdleCallersHoldFewDescriptorsAndTheSecondCopyIsStillAnswered)
{
    RunningCopy running(lock_path_, *windows);
    shown_calendar();
    calendar_window().hide();
    const int before = open_descriptors();
    constexpr int idle = 60;
    for (int i = 0; i < idle; ++i)
        ASSERT_GE(call(), 0) << "caller " << i;
    QTest::qWait(50);
    // Each idle caller holds one descriptor of its own here; the calendar's side holds few.
    EXPECT_LE(open_descriptors() - before, idle + 10);

    ask_from_another_thread(lock_path_, mark_file_);
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SingleCopyTest, AnIdleCallerIsHungUpAfterAShortTime)
{
    RunningCopy running(lock_path_, *windows);
    const int fd = call();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(reply_before_hang_up(fd), QByteArray());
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

class SingleCopyRequest : public SingleCopyTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SingleCopyRequest, IsAnsweredOnceAndTheCallerHungUp)
{
    RunningCopy running(lock_path_, *windows);
    shown_calendar();
    calendar_window().hide();
    const int fd = call(GetParam().says);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(reply_before_hang_up(fd).value_or("(still connected)"), GetParam().reply);
    EXPECT_EQ(calendar_window().isVisible(), !GetParam().reply.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SingleCopyRequest,
    ::testing::Values(RequestCase{"Show", "show\n", "shown\n"},
                      RequestCase{"ShowTwice", "show\nshow\n", "shown\n"},
                      RequestCase{"AnotherWord", "hello\n", ""}, RequestCase{"ShowWithoutItsLineEnd", "show", ""},
                      RequestCase{"ALongLineWithoutEnd", QByteArray(1000, 'x'), ""},
                      RequestCase{"ShowAfterALongLine", QByteArray(1000, 'x') + "\nshow\n", ""},
                      RequestCase{"ShowWithAToken", "show 0b3a1d8e-5c4f_TIME1234\n", "shown\n"},
                      RequestCase{"ShowWithABadToken", "show to\x01ken\n", "shown\n"},
                      RequestCase{"ShowWithATokenTooLong", "show " + QByteArray(240, 't') + "\n", "shown\n"},
                      RequestCase{"ShowWithALineTooLong", "show " + QByteArray(300, 't') + "\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The import: the file's bytes with their length, held to a bound and to a time limit.
class SingleCopyImport : public SingleCopyTest {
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

TEST_F(SingleCopyImport, TheSecondCopysTextAndOptionsArriveAndItsReportComesBack)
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

TEST_F(SingleCopyImport, AReportLongerThanTheSocketHoldsArrivesWhole)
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
// others, never the caller whose import runs, nor take its descriptor.
TEST_F(SingleCopyImport, CallersFloodingInDuringTheImportDoNotTakeItsAnswer)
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

TEST_F(SingleCopyImport, ACalendarThatImportsNothingLeavesTheSecondCopyUnanswered)
{
    RunningCopy running(lock_path_, *windows);
    EXPECT_EQ(import_from_another_thread({{"text"}, day(2027, 1, 4), day(2028, 1, 4), 0, false}).outcome,
              ImportAnswer::Outcome::no_answer);
}

TEST_F(SingleCopyImport, AFileBeyondTheBoundIsNotSent)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    const QByteArray half(8 * 1024 * 1024, 'x');
    EXPECT_EQ(import_from_another_thread({{half, half}, day(2027, 1, 4), day(2028, 1, 4), 0, false}).outcome,
              ImportAnswer::Outcome::too_big);
    EXPECT_TRUE(received_.empty());
}

class SingleCopyImportRequest : public SingleCopyImport, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(SingleCopyImportRequest, IsCarriedOutOnlyWhenWholeAndAsLongAsItSaid)
{
    RunningCopy running(lock_path_, *windows, recording_handler(received_));
    const int fd = call(GetParam().says);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(reply_before_hang_up(fd).value_or("(still connected)"), GetParam().reply);
    EXPECT_EQ(received_.size(), GetParam().imported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, SingleCopyImportRequest, ::testing::ValuesIn(import_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The second copy's token goes to the running copy and out of the second copy's environment;
// when no copy answers, it stays for the message the second copy shows instead.
class SecondCopyToken : public SingleCopyTest {
protected:
    void SetUp() override
    {
        SingleCopyTest::SetUp();
        had_token_ = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
        saved_token_ = qgetenv("XDG_ACTIVATION_TOKEN");
        qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    void TearDown() override
    {
        if (had_token_)
            qputenv("XDG_ACTIVATION_TOKEN", saved_token_);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
        SingleCopyTest::TearDown();
    }

    static constexpr char token[] = "0b3a1d8e-5c4f_TIME1234";
    bool had_token_ = false;
    QByteArray saved_token_;
};

TEST_F(SecondCopyToken, IsGoneOnceTheRunningCopyHasAnswered)
{
    RunningCopy running(lock_path_, *windows);
    shown_calendar();
    calendar_window().hide();
    ask_from_another_thread(lock_path_, mark_file_);
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

TEST_F(SecondCopyToken, StaysForTheMessageWhenNoCopyAnswers)
{
    ask_from_another_thread(lock_path_, mark_file_);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), token);
}

// A runtime folder deeper than a socket address holds (108 bytes on Linux) still gets its
// socket, and the second copy finds it there.
TEST_F(SingleCopyTest, ADeepRuntimeFolderStillCatchesTheSecondCopy)
{
    QString deep = temp_.filePath(QStringLiteral("runtime-of-a-user-with-a-rather-long-home-folder"));
    while (QFile::encodeName(deep).size() <= 160)
        deep += QStringLiteral("/and-deeper");
    use_runtime_folder(deep);
    RunningCopy running(lock_path_, *windows);
    EXPECT_TRUE(running.listening());
    EXPECT_TRUE(QFileInfo(socket_path()).exists());
    shown_calendar();
    calendar_window().hide();
    ask_from_another_thread(lock_path_, mark_file_);
    EXPECT_TRUE(calendar_window().isVisible());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace tolve
