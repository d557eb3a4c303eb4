// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/actions.h"

#include "tests/core/core_test_support.h"

#include <QList>

#include <cstdio>
#include <sstream>

namespace tolve::testing {
namespace {

const char* const button_names[] = {"left", "right", "middle"};
const char* const calendar_button_names[] = {"",         "",           "year up",   "year down", "Current  Month",
                                             "month up", "month down", "All  Dates"};
const char* const wheel_target_names[] = {
    "cell", "grid window", "month display", "month letter", "month-down button", "marked-dates list", "note box"};

}  // namespace

Qt::MouseButton mouse_button(PressButton button)
{
    return button == PressButton::right    ? Qt::RightButton
           : button == PressButton::middle ? Qt::MiddleButton
                                           : Qt::LeftButton;
}

std::string quoted(const QString& text)
{
    std::string out = "\"";
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\\': out += "\\\\"; break;
        case U'"': out += "\\\""; break;
        default:
            if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xA0 || c == 0x3000 || c == 0x200D) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "\\u{%X}", static_cast<unsigned>(c));
                out += hex;
            } else {
                out += QString::fromUcs4(&c, 1).toStdString();
            }
        }
    }
    return out + "\"";
}

std::string describe(const Action& x)
{
    std::ostringstream out;
    switch (x.act) {
    case Act::cell_press: out << button_names[static_cast<int>(x.button)] << " press on cell " << x.cell; break;
    case Act::cell_press_outside:
        out << button_names[static_cast<int>(x.button)] << " press on cell " << x.cell
            << ", released outside the cells";
        break;
    case Act::cell_press_slide:
        out << button_names[static_cast<int>(x.button)] << " press on cell " << x.cell << ", released over cell "
            << x.release_cell;
        break;
    case Act::key: out << "key " << main_keys[x.key].name << " in the grid window"; break;
    case Act::wheel:
        out << "wheel on the " << wheel_target_names[x.wheel_target];
        if (x.wheel_target == wheel_cell)
            out << " " << x.cell;
        out << ":";
        for (const int d : x.deltas)
            out << " " << (d > 0 ? "+" : "") << d;
        break;
    case Act::calendar_button:
        out << "button " << calendar_button_names[static_cast<int>(x.calendar_button)];
        break;
    case Act::note_type: out << "type " << quoted(x.text) << " in the note dialog"; break;
    case Act::note_paste:
        out << "paste " << quoted(x.text) << (x.replace_all ? " over the whole note box" : " into the note box");
        break;
    case Act::note_erase:
        if (x.backspaces == 0)
            out << "select all in the note box and erase it";
        else
            out << x.backspaces << " backspaces in the note box";
        break;
    case Act::note_left: out << "note dialog's left button"; break;
    case Act::note_right: out << "note dialog's right button"; break;
    case Act::note_escape: out << "Escape in the note dialog"; break;
    case Act::list_row: out << "click on row " << x.row << " of the marked-dates list"; break;
    case Act::list_key: out << "key " << list_keys[x.key].name << " in the marked-dates list"; break;
    case Act::list_ok: out << "marked-dates window's OK"; break;
    case Act::clear_all: out << "Clear All, answered " << (x.yes ? "Yes" : "No"); break;
    case Act::list_close: out << "close the marked-dates window from its title bar"; break;
    case Act::come_back:
        out << "come back to the "
            << (x.window == ComeBackTo::grid_window   ? "grid window"
                : x.window == ComeBackTo::note_dialog ? "note dialog"
                                                      : "marked-dates window");
        break;
    case Act::today_moves: out << "today becomes " << test::iso_text(Date{std::chrono::days{x.days}}); break;
    }
    return out.str();
}

Action press(int cell, PressButton button)
{
    Action x;
    x.act = Act::cell_press;
    x.cell = cell;
    x.button = button;
    return x;
}

Action key_in_grid(int key)
{
    Action x;
    x.act = Act::key;
    x.key = key;
    return x;
}

Action click_button(CalendarButton calendar_button)
{
    Action x;
    x.act = Act::calendar_button;
    x.calendar_button = calendar_button;
    return x;
}

Action click_row(int row)
{
    Action x;
    x.act = Act::list_row;
    x.row = row;
    return x;
}

Action today_becomes(Date day)
{
    Action x;
    x.act = Act::today_moves;
    x.days = static_cast<int>(day.time_since_epoch().count());
    return x;
}

}  // namespace tolve::testing
