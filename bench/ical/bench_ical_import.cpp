// SPDX-License-Identifier: GPL-3.0-or-later
// Times the iCalendar import of a generated calendar of 10,000 events: single days, timed
// events in a named zone, and weekly, monthly and daily series with exceptions and moved
// occurrences, expanded over a year. Prints the time of the reading and of the whole import
// into an empty table, and the process's peak memory; asserts nothing.
#include "app/ical/ical_import.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

double median_ms(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long peak_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string two(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// A day of 2027 as YYYYMMDD, from its number in the year.
std::string day_2027(int n)
{
    const year_month_day day{sys_days{2027y / January / 1} + days{n % 365}};
    return std::to_string(static_cast<int>(day.year())) +
           two(static_cast<int>(static_cast<unsigned>(day.month()))) +
           two(static_cast<int>(static_cast<unsigned>(day.day())));
}

std::string generated_calendar(int events)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolve bench//EN\r\n";
    for (int i = 0; i < events; ++i) {
        const std::string uid = "UID:bench-" + std::to_string(i) + "@tolve\r\n";
        const std::string summary = "SUMMARY:Event " + std::to_string(i) + ", with a comma\\; and more\r\n";
        const std::string day = day_2027(i * 7);
        text += "BEGIN:VEVENT\r\n" + uid + summary;
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:  // a single day, some of them several days long
            text += "DTSTART;VALUE=DATE:" + day + "\r\n";
            if (i % 4 == 1)
                text += "DURATION:P3D\r\n";
            break;
        case 4:
        case 5:  // a timed event in a named zone, across midnight for some
            text += "DTSTART;TZID=Europe/Berlin:" + day + "T" + two(i % 24) + "3000\r\n";
            text += "DURATION:PT" + std::to_string(1 + i % 5) + "H\r\n";
            break;
        case 6:
        case 7:  // weekly for ten weeks, but one week
            text += "DTSTART:" + day + "T090000Z\r\nDTEND:" + day + "T100000Z\r\n";
            text += "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=20\r\n";
            text += "EXDATE:" + day_2027(i * 7 + 14) + "T090000Z\r\n";
            break;
        case 8:  // monthly on the last day, for ever
            text += "DTSTART;VALUE=DATE:20250131\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1\r\n";
            break;
        default:  // daily for a month, with one occurrence moved
            text += "DTSTART;VALUE=DATE:" + day + "\r\nRRULE:FREQ=DAILY;COUNT=30\r\nEND:VEVENT\r\n";
            text += "BEGIN:VEVENT\r\n" + uid + "RECURRENCE-ID;VALUE=DATE:" + day_2027(i * 7 + 3) +
                    "\r\nDTSTART;VALUE=DATE:" + day_2027(i * 7 + 40) + "\r\nSUMMARY:Moved\r\n";
            break;
        }
        text += "END:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    return text;
}

}  // namespace

int main()
{
    constexpr int events = 10'000;
    const long before = peak_kib();
    const std::string text = generated_calendar(events);
    tolve::ImportOptions options;
    options.from = sys_days{2027y / January / 1};
    options.to = sys_days{2027y / December / 31};

    std::size_t days = 0;
    const double read_ms = median_ms(3, [&] { days = tolve::read_ical_days(text, options).days.size(); });
    tolve::ImportOutcome outcome;
    const double import_ms = median_ms(3, [&] {
        tolve::MarkTable table;
        outcome = tolve::import_ical(table, {text}, options);
    });
    const long after = peak_kib();

    std::printf("iCalendar import of %d events (%.1f MiB), expanded over 2027:\n", events,
                static_cast<double>(text.size()) / (1024.0 * 1024.0));
    std::printf("  days given                  %zu\n", days);
    std::printf("  reading, median of 3        %.1f ms\n", read_ms);
    std::printf("  whole import, median of 3   %.1f ms (%zu taken, %zu not taken)\n", import_ms,
                outcome.report.taken.size(), outcome.report.not_taken.size());
    std::printf("  peak memory                 %.1f MiB (%.1f MiB before the calendar was made)\n",
                static_cast<double>(after) / 1024.0, static_cast<double>(before) / 1024.0);
    return 0;
}
