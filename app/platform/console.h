// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line prints goes to the streams given here. A Windows program of the
// window subsystem, as tolve.exe is, starts without a console, so that a start from a command
// prompt would print nothing: the first call takes the console of the program that started
// it, when there is one, for each stream that leads nowhere, and keeps a stream redirected
// to a file or a pipe where it leads. Called only on the paths that open no window, just
// before they print: a calendar attached to a console would end with it, before its close
// had saved the marks. On Linux they are stdout and stderr as they are.

#include <QString>

#include <cstdio>

namespace tolve {

std::FILE* standard_output();
std::FILE* standard_error();

// Makes `stream` write its bytes unchanged: Windows' C runtime writes every "\n" of a text
// stream as "\r\n", which would turn the CR LF of an iCalendar line into CR CR LF.
void write_bytes_unchanged(std::FILE* stream);

// Makes `stream` read its bytes unchanged: a text stream of Windows' C runtime drops the CR of
// every CR LF and ends at the first Ctrl-Z (0x1A), so a calendar on standard input would
// arrive cut short.
void read_bytes_unchanged(std::FILE* stream);

// The program's name in the usage text: on Linux as it was started (`started_as`), on
// Windows "tolve.exe", not the whole path a start from Explorer or a shortcut passes.
QString program_name_in_usage(const QString& started_as);

}  // namespace tolve
