// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tolve --export-ical FILE`: the marks as an iCalendar file, for other calendar programs.
// The mark file is found and read as a start would, but neither locked nor written, so an
// export may run beside an open calendar.

#include <QString>

namespace tolve {

// Writes the calendar to `target` ("-" for standard output) and returns the exit status:
// 0 when it was written, 1 (with the reason on standard error) when the marks could not
// be read whole or the file could not be written.
int export_ical(const QString& target);

}  // namespace tolve
