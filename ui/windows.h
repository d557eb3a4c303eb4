#pragma once
// The calendar's windows, each made on first use: the grid window Form1, and the windows
// it opens. Every window reaches the others and the shared CalendarState through here.

#include "ui/toolkit/lazy_window.h"

namespace tolve {

struct CalendarState;
class Form1;

class Windows {
public:
    explicit Windows(CalendarState& state);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    CalendarState& state() { return state_; }

    Form1& form1();
    bool form1_exists() const;

    // Shows the note dialog, modeless, for the day the cell handlers chose.
    void show_note_dialog();

    // Whether the marked-dates list is on screen (asking makes the window, hidden).
    bool marked_dates_visible();
    // Rebuilds the marked-dates list when it is on screen, disarming its row choice first.
    void refresh_marked_dates();

    // The close of the main window unloads the note dialog, then the marked-dates window.
    void unload_dialogs();

private:
    CalendarState& state_;
    LazyWindow<Form1> form1_;
};

}  // namespace tolve
