// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests of the single copy, on either platform.

#include "app/platform/single_copy.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

namespace tolve {

// The second copy's question runs in a thread of its own, as it would in its own process,
// while this one answers.
inline void ask_from_another_thread(const QString& lock_path, const QString& mark_file)
{
    std::atomic<bool> done = false;
    std::thread second([&] {
        show_running_copy(lock_path, mark_file);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    second.join();
}

// The second copy's import, from a thread of its own as from its own process.
inline ImportAnswer import_from_another_thread(const QString& lock_path, const ImportRequest& request)
{
    std::atomic<bool> done = false;
    ImportAnswer answer;
    std::thread second([&] {
        answer = ask_running_copy_to_import(lock_path, request);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    second.join();
    return answer;
}

// An import handler that keeps what it was given and answers with a report naming the
// length of each text.
inline ImportHandler recording_handler(std::vector<ImportRequest>& received)
{
    return [&received](const ImportRequest& request) {
        received.push_back(request);
        QStringList sizes;
        for (const QByteArray& text : request.texts)
            sizes.append(QString::number(text.size()));
        return ImportAnswer{ImportAnswer::Outcome::imported,
                            QStringLiteral("got ") + sizes.join(QLatin1Char(','))};
    };
}

constexpr Date channel_day(int y, unsigned m, unsigned d)
{
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

// What other programs of the user may say on the channel, to a calendar with the recording
// handler.
struct ImportCase {
    const char* name;
    QByteArray says;
    QByteArray reply;  // "(still connected)" for a caller the calendar waits for
    bool imported;
};

inline void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::vector<ImportCase> import_cases()
{
    return {
        {"Whole", "import 6 1 20000 20365 0 0\n4\nabcd", "imported 5\ngot 4", true},
        {"TwoTexts", "import 9 2 20000 20365 0 0\n4\nabcd1\ne", "imported 7\ngot 4,1", true},
        {"AnEmptyText", "import 2 1 20000 20365 3 1\n0\n", "imported 5\ngot 0", true},
        {"LongerThanItSaid", "import 6 1 20000 20365 0 0\n4\nabcde", "", false},
        {"ShorterThanItSaid", "import 40 1 20000 20365 0 0\n4\nabcd", "(still connected)", false},
        {"ATextLongerThanTheWhole", "import 6 1 20000 20365 0 0\n9\nabcd", "", false},
        {"ATextShorterThanTheWhole", "import 6 1 20000 20365 0 0\n3\nabcd", "", false},
        {"FewerTextsThanItSaid", "import 6 2 20000 20365 0 0\n4\nabcd", "", false},
        {"NoText", "import 0 0 20000 20365 0 0\n", "", false},
        {"TooManyTexts", "import 2 65 20000 20365 0 0\n0\n", "", false},
        {"BeyondTheBound", "import 16777217 1 20000 20365 0 0\n4\nabcd", "too-big\n", false},
        {"AFarLength", "import 99999999999999999999 1 20000 20365 0 0\n", "", false},
        {"ANegativeLength", "import -6 1 20000 20365 0 0\n4\nabcd", "", false},
        {"AKindOfFour", "import 6 1 20000 20365 4 0\n4\nabcd", "", false},
        {"ADayBeyondTheYears", "import 6 1 20000 9999999 0 0\n4\nabcd", "", false},
        {"AWordMissing", "import 6 1 20000 20365 0\n4\nabcd", "", false},
        {"APlusSign", "import +6 1 20000 20365 0 0\n4\nabcd", "", false},
        {"APathForAText", "import /etc/passwd 1 20000 20365 0 0\n", "", false},
    };
}

}  // namespace tolve
