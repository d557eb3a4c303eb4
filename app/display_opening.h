// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's windows need a graphical display. Without one, Qt's making of the
// application ends the program with an abort and lines of its own; while a DisplayOpening is
// alive, that failure becomes one line saying that Tolve needs a display, and status 1. It
// comes before anything opens the mark file, so a failed start touches no mark.

#include <QString>

namespace tolve {

class DisplayOpening {
public:
    // Holds back Qt's messages until opened() or the failure.
    DisplayOpening();
    // The application is made: what was held back goes on to the handler there was before.
    void opened();
    ~DisplayOpening();

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    bool open_ = true;
};

// The line told on standard error when no display could be opened, in the language the
// locale chooses.
QString no_display_line();

}  // namespace tolve
