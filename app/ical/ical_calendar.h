// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks as an iCalendar (RFC 5545) calendar, so that they can be taken into any other
// calendar program: one all-day event per marked day, in date order, made by libical. Each
// event's UID depends on its day alone, so exporting again updates the events already
// imported instead of adding copies.

#include "core/mark_table.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tolve {

// When the marks were written, as the clients that take a calendar in again see it: every
// event's LAST-MODIFIED, and a SEQUENCE that grows with it.
struct MarksVersion {
    std::chrono::sys_seconds stamp;     // the moment of the export (DTSTAMP), in UTC
    std::chrono::sys_seconds modified;  // when the mark file was last written, in UTC
};

// The whole calendar, every line folded and ending in CR LF.
std::string ical_calendar(const MarkTable& table, const MarksVersion& version);

// The SEQUENCE of every event of a calendar whose marks were written at `modified`: the
// seconds since the start of 2020, so that a later save gives every day a higher one (a
// client keeps the version with the highest). 0 before then; the largest value an
// iCalendar integer holds from 2088 on.
int ical_sequence(std::chrono::sys_seconds modified);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped; control
// characters other than the tab, which a TEXT value may not hold, are left out.
std::string ical_text(std::string_view text);

// One content line folded so that no line is longer than 75 octets (a continuation line
// starts with a space), never inside a UTF-8 sequence, each piece ending in CR LF.
std::string ical_folded_line(std::string_view line);

}  // namespace tolve
