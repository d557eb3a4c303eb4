// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's checks, run after every action: the marks keep their rules, the grid shows
// what the monkey's own model of the calendar calls for, an open note dialog speaks of its
// own day, the visible list shows the marks, and the mark file's text reads back as the same
// marks. Each gives an empty text when everything holds, else the first thing found wrong.

#include "core/calendar_state.h"

#include <optional>
#include <string>

namespace tolve {
class CalendarWindow;
class NoteDialog;
class MarkedDatesWindow;
}  // namespace tolve

namespace tolve::testing {

// What the note dialog was filled in with when it last became active.
struct FillIn {
    DateKey key = no_date_key;
    std::string note;
    long serial = 0;  // the action during which it was
};

// What the driver saw while performing the last action, against which the checks hold the
// calendar.
struct Observed {
    long serial = 0;                       // the action's number, from 1
    MarkTable before;                      // the marks before it
    std::optional<DateKey> press_key;      // the day a press, Space or Return acted on
    std::string step;                      // the action that moves the grid, for messages
    std::optional<Date> expected_anchor;   // where it must leave the anchor
    std::optional<bool> expected_flipped;  // and whether the bands are flipped then
    DateKey jump_key = no_date_key;        // the day a chosen row of the list jumped to
    std::optional<bool> clear_all_yes;     // Clear All was pressed, answered Yes or No
    std::optional<FillIn> fill_in;         // kept from action to action
    bool typed_since_fill_in = false;      // the note box was typed in since
};

// The whole calendar after an action; dialog and list are null when not visible.
std::string check_calendar(const CalendarState& state, const CalendarWindow& calendar, const NoteDialog* dialog,
                           const MarkedDatesWindow* list, const Observed& seen);

}  // namespace tolve::testing
