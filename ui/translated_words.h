// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's words (month and weekday names, the spoken phrases) in the language of the
// translation installed, English where it has none.

#include "core/calendar_words.h"

namespace tolve {

CalendarWords translated_calendar_words();

}  // namespace tolve
