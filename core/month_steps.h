// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the anchor by months and years. The day of month is kept where the target month
// has it, else the target month's last day: 31 January + 1 month = 28 or 29 February.

#include "date_key.h"

#include <optional>

namespace tolve {

Date add_months(Date date, int months);

// The anchor after a step of this many months, or nothing when the grid around it would
// leave the supported date range; the caller then keeps the grid as it is.
std::optional<Date> stepped_anchor(Date anchor, int months);

// The anchor of the grid that start-up shows: today itself, or, when today's grid would
// leave the date range (November and December 9999, January 100), the nearest day whose
// grid fits and still shows today. A clock set outside the range gets the grid at the
// range's nearer end.
Date today_anchor(Date today);

}  // namespace tolve
