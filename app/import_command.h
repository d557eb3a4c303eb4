// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tolve --import-ical FILE|-`: the days of other calendars' events marked without a window.
// Every file is read first; one that is not iCalendar, or cannot be read, changes nothing.
// The mark file is claimed as the calendar claims it and written through its normal save;
// a dry run only looks at the marks, as an export does, and writes nothing.

#include "app/ical/ical_import.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tolve {

struct CommandLine;

// Carries out the import the command line asks for; returns the exit status: 0 when the
// report was printed, 1 when nothing could be imported (the reason on standard error), 2
// for a window whose end is before its start.
int import_command(const CommandLine& command);

// The import when a running calendar holds the mark file's lock at `lock_path`: the texts
// of `sources`, already read and found to be iCalendar, are sent to that calendar, which
// takes them, shows them and saves them under its lock; its report is printed (status 0).
// A calendar with a box or the note dialog open, or one that does not answer, changes
// nothing and is told (status 1).
int import_through_running_copy(const QString& lock_path, const QStringList& sources,
                                const std::vector<std::string>& texts, const ImportOptions& options);

}  // namespace tolve
