// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's command line: --help, --version, --export-ical FILE, --import-ical FILE
// with its window, kind and dry run, and --agenda [DAYS]. It is read before anything else
// is opened, so that the paths without a window need no display.

#include "core/date_key.h"
#include "core/mark_table.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tolve {

struct CommandLine {
    enum class Action {
        open_calendar,  // no option: the calendar's windows
        export_ical,    // write the marks to export_target and end
        import_ical,    // take the events of import_sources into the marks and end
        agenda,         // print the marked days of the next agenda_days days and end
        done,           // help, version or an error was printed; end with exit_status
    };
    Action action = Action::open_calendar;
    QString export_target;            // a file, or "-" for standard output
    QStringList import_sources;       // files, or "-" for standard input
    std::optional<Date> import_from;  // --from; else today
    std::optional<Date> import_to;    // --to; else a year after the start
    std::optional<MarkKind> import_kind;
    bool import_dry_run = false;
    int agenda_days = 7;  // today counts as the first
    int exit_status = 0;
};

// Reads the arguments (the program's name first). Help and the version go to standard
// output with status 0; a wrong option or argument goes to standard error with the usage
// and status 2.
CommandLine read_command_line(const QStringList& arguments);

}  // namespace tolve
