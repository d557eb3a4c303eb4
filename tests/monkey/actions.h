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
    cell_press,          // a: cell, b: 0 left, 1 right, 2 middle
    cell_press_outside,  // a: cell, b: button; released off the window's cells
    cell_press_slide,    // a: cell, b: button, c: the cell the release is over
    key,                 // a: index into main_keys
    wheel,               // a: WheelTarget, c: cell; deltas
    calendar_button,     // a: 2..7, the buttons from year up to All  Dates
    note_type,           // text, typed key by key where the dialog's focus is
    note_paste,          // text, b: 1 replaces the whole box
    note_erase,          // a: backspaces, 0 for the whole box
    note_left,
    note_right,
    note_escape,
    list_row,  // a: row
    list_key,  // a: index into list_keys
    list_ok,
    clear_all,    // b: 1 answered Yes
    list_close,   // the title bar's close button
    come_back,    // a: 0 grid window, 1 note dialog, 2 marked-dates window
    today_moves,  // days: the new today, in days since 1970
};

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

struct Action {
    Act act{};
    int a = 0;
    int b = 0;
    int c = 0;
    int days = 0;
    std::vector<int> deltas;
    QString text;
};

Qt::MouseButton mouse_button(int b);

// The text in double quotes, with line breaks, controls and invisible spaces spelled out.
std::string quoted(const QString& text);

// "left press on cell 3", for failure messages and traces.
std::string describe(const Action& x);

// Actions of recorded lists.
Action press(int cell, int button = 0);
Action act(Act kind, int a = 0);
Action today_becomes(Date day);

}  // namespace tolve::testing
