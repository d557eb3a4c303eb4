// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tolve --agenda [DAYS]`: the marked days from today, one line each on standard output, for
// a login script or a status bar. The mark file is found and read as the export reads it:
// neither locked nor written, so it runs beside an open calendar and without a display.

namespace tolve {

// Prints the marked days from today for `days` days (today the first) and returns the exit
// status: 0, also when nothing is marked; 1, with the reason on standard error and nothing
// on standard output, when the marks could not be read whole or the lines not written.
int print_agenda(int days);

}  // namespace tolve
