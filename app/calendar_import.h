// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// iCalendar imported into the open calendar: files dropped on its window, shown first in a
// box that says what would change, and a second copy's import sent over the channel. Both
// take the days into the table the windows show, repaint the grid and the list without
// moving the focus, and write through the saver, under the calendar's lock. Neither runs
// while a box or the note dialog is open: a drop is refused then, and a second copy hears
// that the calendar is busy, so that nothing changes under the user's hand. The build
// without iCalendar takes neither.

#include "app/platform/single_copy.h"

#include <QObject>
#include <QStringList>

namespace tolve {

class CalendarWindow;
class MarkSaver;
class WindowSet;

class CalendarImport : public QObject {
    Q_OBJECT
public:
    // Both must outlive it.
    CalendarImport(WindowSet& windows, MarkSaver& saver);

    // What the running copy does with a second copy's import; empty without iCalendar.
    ImportHandler second_copy_handler();

    // The answer to a second copy's import, carried out at once.
    ImportAnswer import_for_second_copy(const ImportRequest& request);

    // The files of a drop: read, worked out on a copy of the table, shown, taken when the
    // user says so.
    void import_dropped_files(const QStringList& paths);

private:
    void take_drops(CalendarWindow* window);
    bool busy() const;

    WindowSet& windows_;
    MarkSaver& saver_;
};

}  // namespace tolve
