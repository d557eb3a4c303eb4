// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_state.h"

namespace tolve {

void fill_month_tables(CalendarState& state)
{
    state.month_names = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    state.month_abbrevs = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
}

}  // namespace tolve
