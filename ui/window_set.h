// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set of the calendar's windows, each made on first use: the calendar window, the note
// dialog and the marked-dates window. The windows do not know each other or this set: each
// signals what the user asked for and what it changed, and the wiring (app/calendar_wiring.h)
// connects those signals to the set's functions below, to the mark file's saver and to the
// rebuild of the grid. Each window is announced as it is made (the dialogs again after an
// unload), so that its signals can be connected. The set places the dialogs by the main
// window and unloads them.

#include "core/date_key.h"
#include "ui/toolkit/lazy_window.h"
#include "ui/toolkit/unloaded_windows.h"

#include <QObject>

namespace tolve {

struct CalendarState;
class CalendarWindow;
class NoteDialog;
class MarkedDatesWindow;
enum class NoteMode;

class WindowSet : public QObject {
    Q_OBJECT
public:
    explicit WindowSet(CalendarState& state);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    CalendarState& state() { return state_; }

    CalendarWindow& calendar_window();
    bool calendar_window_exists() const;

    // The note dialog, made on first use; null until then.
    NoteDialog& note_dialog();
    NoteDialog* existing_note_dialog() const;
    // Shows the note dialog, modeless, for a marked day; it fills itself in when it becomes
    // active, and its first showing centres it on the main window's screen. A dialog that a
    // window manager minimised, shaded or hid comes back normal, in front and active.
    void show_note_dialog(DateKey day, NoteMode mode);

    // The marked-dates window, made on first use.
    MarkedDatesWindow& marked_dates_window();
    MarkedDatesWindow* existing_marked_dates_window() const;
    // Whether the marked-dates list is on screen (asking makes the window, hidden).
    bool marked_dates_visible();
    // Rebuilds the marked-dates list when it is on screen, disarming its row choice first.
    void refresh_marked_dates();
    // "All  Dates": shows the window (bringing it forward) and builds its list.
    void open_marked_dates();
    // Its title-bar close unloads it; the next use makes it anew.
    void unload_marked_dates();

    // The close of the main window unloads the note dialog, then the marked-dates window.
    void unload_dialogs();

    // The start of the close, whatever asked for it: sets `quitting`, unloads the dialogs
    // and closes every open message box and popup menu as if nobody had answered it, so
    // that every nested event loop returns (a Clear All confirmation closed this way
    // clears nothing). It may run again, for a box opened since.
    void begin_close();

signals:
    // A window has just been made, before it is first shown.
    void calendar_window_made(CalendarWindow* window);
    void note_dialog_made(NoteDialog* dialog);
    void marked_dates_made(MarkedDatesWindow* list);

private:
    // Beside the main window, wherever it stands now, and again once it is framed.
    void place_marked_dates(MarkedDatesWindow& list);

    CalendarState& state_;
    LazyWindow<CalendarWindow> calendar_window_;
    LazyWindow<NoteDialog> note_dialog_;
    LazyWindow<MarkedDatesWindow> marked_dates_window_;
    UnloadedWindows unloaded_;
};

}  // namespace tolve
