// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's local date, read through one replaceable function so that tests can fix "today".

#include "date_key.h"

#include <functional>

namespace tolve {

using TodaySource = std::function<Date()>;

Date local_today();

// Replaces the clock; an empty function restores the machine's local date.
void set_today_source(TodaySource source);

}  // namespace tolve
