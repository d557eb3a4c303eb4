// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where what a window signals meets what follows outside that window: what
// a window asks of another goes to the WindowSet; every change of the marks reaches the
// mark file's saver; a change made in the note dialog or the marked-dates window rebuilds
// the grid (a stored note only sets its cell's tooltip); a day chosen in the list moves the
// grid there and the pointer onto its cell; the main window's close begins the close of
// every window and then writes the marks, and finish() writes what the close left.
// Every connection is direct, so each signal's effects have run when it returns.

#include "core/date_key.h"
#include "ui/marked_dates_list.h"

#include <QObject>

namespace tolve {

class CalendarWindow;
class NoteDialog;
class MarkedDatesWindow;
class MarkSaver;
class WindowSet;

class CalendarWiring : public QObject {
    Q_OBJECT
public:
    // Connects the windows that exist and every dialog made later. Both must outlive it.
    CalendarWiring(WindowSet& windows, MarkSaver& saver);

    // After the event loop has ended, once every handler has returned: writes what the
    // close has not (a change made after it, or everything when no close came).
    void finish();

private:
    void wire_calendar_window(CalendarWindow* window);
    void wire_note_dialog(NoteDialog* dialog);
    void wire_marked_dates(MarkedDatesWindow* list);

    void marks_changed();
    void note_stored(int slot);
    void rebuild_after_change();
    void day_chosen(DateKey day, ChosenBy by);
    void closing();

    WindowSet& windows_;
    MarkSaver& saver_;
};

}  // namespace tolve
