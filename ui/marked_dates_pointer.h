// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the mouse pointer on a day cell of the grid window and makes that window active,
// so that a day chosen in the list is where the user's hand already is; a day chosen by the
// keyboard leaves the keyboard where it is.

#include "ui/calendar_window.h"

namespace tolve {

void point_at_cell(CalendarWindow& calendar, int cell, Activation activation = Activation::take);

}  // namespace tolve
