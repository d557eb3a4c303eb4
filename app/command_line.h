// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's command line: --help, --version, --export-ical FILE and --agenda [DAYS]. It is read before
// anything else is opened, so that the paths without a window need no display.

#include <QString>
#include <QStringList>

namespace tolve {

struct CommandLine {
    enum class Action {
        open_calendar,  // no option: the calendar's windows
        export_ical,    // write the marks to export_target and end
        agenda,         // print the marked days of the next agenda_days days and end
        done,           // help, version or an error was printed; end with exit_status
    };
    Action action = Action::open_calendar;
    QString export_target;  // a file, or "-" for standard output
    int agenda_days = 7;    // today counts as the first
    int exit_status = 0;
};

// Reads the arguments (the program's name first). Help and the version go to standard
// output with status 0; a wrong option or argument goes to standard error with the usage
// and status 2.
CommandLine read_command_line(const QStringList& arguments);

}  // namespace tolve
