// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks as an iCalendar (RFC 5545) calendar, so that they can be taken into any other
// calendar program: one all-day event per marked day, in date order. Each event's UID
// depends on its day alone, so exporting again updates the events already imported
// instead of adding copies.

#include "core/mark_table.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tolve {

// The whole calendar, every line folded and ending in CR LF. `stamp` is the moment of the
// export (DTSTAMP), in UTC.
std::string ical_calendar(const MarkTable& table, std::chrono::sys_seconds stamp);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped; control
// characters other than the tab, which a TEXT value may not hold, are left out.
std::string ical_text(std::string_view text);

// One content line folded so that no line is longer than 75 octets (a continuation line
// starts with a space), never inside a UTF-8 sequence, each piece ending in CR LF.
std::string ical_folded_line(std::string_view line);

}  // namespace tolve
