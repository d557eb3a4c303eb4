// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Days from other calendars: iCalendar files read through libical, their events turned
// into days by the rules of core/day_import.h, and what an import did, told in words. The
// command line, a second copy's request and a drop on the window all import through here.

#include "core/date_key.h"
#include "core/day_import.h"
#include "core/mark_table.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolve {

// What an import is asked to do.
struct ImportOptions {
    Date from;                     // a recurring event's occurrences from this day
    Date to;                       // up to this one, both included
    std::optional<MarkKind> kind;  // every day's kind; otherwise its category's, else 1
    bool dry_run = false;          // report what would change, change nothing
};

// The default window for recurring events: from today to one year ahead.
ImportOptions default_import_options(Date today);

// What one iCalendar text gave.
struct IcalReading {
    bool read = false;           // false: not iCalendar at all; nothing is taken from it
    std::string failure;         // why, when not read
    std::vector<EventDay> days;  // every day of every event, in no particular order
    struct Skipped {
        std::string why;  // "to-do", "journal entry", "outside the years 100 to 9999", ...
        int count = 0;
    };
    std::vector<Skipped> skipped;
};

IcalReading read_ical_days(std::string_view text, const ImportOptions& options);

// An import of one or more files' texts into a table.
struct ImportOutcome {
    bool ok = false;      // false: a text was not iCalendar; the table is as it was
    QString failure;      // why, when not ok
    ImportReport report;  // what the days did
    std::vector<IcalReading::Skipped> skipped;
};

// Reads every text, then takes their days into `table` at once (left as it was when
// `options.dry_run` is set or a text cannot be read).
ImportOutcome import_ical(MarkTable& table, const std::vector<std::string>& texts, const ImportOptions& options);

// The report the command line prints: days taken, updated, already marked, not taken
// because the table is full (each by date and summary), cut, skipped and why.
QString import_report_text(const ImportOutcome& outcome);

// The same in a few lines, for the box a drop shows before anything changes.
QString import_summary_text(const ImportOutcome& outcome);

}  // namespace tolve
