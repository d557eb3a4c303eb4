// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's actions. Each is plain data, so a recorded list replays the same on a fresh
// calendar; an action that does not apply any more (a row the list lacks, a dialog that is
// closed) does nothing.

#include "core/date_key.h"

#include <QString>
#include <Qt>

#include <iterator>
#include <string>
#include <vector>

namespace tolve::testing {

enum class Act {
    cell_press,          // cell, button
    cell_press_outside,  // cell, button; released off the window's cells
    cell_press_slide,    // cell, button, release_cell
    key,                 // key: index into main_keys
    wheel,               // wheel_target, cell; deltas
    calendar_button,     // calendar_button
    note_type,           // text, typed key by key where the dialog's focus is
    note_paste,          // text, replace_all
    note_erase,          // backspaces
    note_left,
    note_right,
    note_escape,
    list_row,  // row
    list_key,  // key: index into list_keys
    list_ok,
    clear_all,    // yes
    list_close,   // the title bar's close button
    come_back,    // window
    today_moves,  // days
};

enum class PressButton { left, right, middle };

// Numbered from 2, as the generator has always drawn them, so that the seeds reproduce.
enum class CalendarButton { year_up = 2, year_down, current_month, month_up, month_down, all_dates };

enum class ComeBackTo { grid_window, note_dialog, marked_dates_window };

enum WheelTarget {
    wheel_cell,
    wheel_window,
    wheel_month_display,
    wheel_letter,
    wheel_arrow,
    wheel_list,
    wheel_note,
    wheel_targets
};

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

inline const KeyChoice main_keys[] = {
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
};
constexpr int main_key_count = static_cast<int>(std::size(main_keys));

inline const KeyChoice list_keys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},       {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},   {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Space, Qt::NoModifier, "Space"}, {Qt::Key_Escape, Qt::NoModifier, "Escape"},
};
constexpr int list_key_count = static_cast<int>(std::size(list_keys));

// Each kind of action uses the fields its line in Act names; the others stay as they are.
struct Action {
    Act act{};
    int cell = 0;          // the day cell pressed, or the one a wheel turn is over
    PressButton button{};  // of a press
    int release_cell = 0;  // the cell a sliding press is released over
    int key = 0;           // index into main_keys or list_keys
    WheelTarget wheel_target{};
    CalendarButton calendar_button = CalendarButton::year_up;
    int backspaces = 0;  // 0 selects the whole note box and erases it
    int row = 0;         // of the marked-dates list
    ComeBackTo window{};
    bool replace_all = false;  // a paste replaces the whole note box
    bool yes = false;          // Clear All is answered Yes
    int days = 0;              // the new today, in days since 1970
    std::vector<int> deltas;   // a wheel turn's deltas
    QString text;              // typed or pasted
};

Qt::MouseButton mouse_button(PressButton button);

// The text in double quotes, with line breaks, controls and invisible spaces spelled out.
std::string quoted(const QString& text);

// "left press on cell 3", for failure messages and traces.
std::string describe(const Action& x);

// Actions of recorded lists.
Action press(int cell, PressButton button = PressButton::left);
Action key_in_grid(int key);
Action click_button(CalendarButton calendar_button);
Action click_row(int row);
Action today_becomes(Date day);

}  // namespace tolve::testing
