// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A DateKey names one calendar day as year * 10000 + month * 100 + day, so that
// comparing keys as integers compares dates. 0 means "no date".

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tolve {

using Date = std::chrono::sys_days;  // whole days; all date arithmetic goes through std::chrono
using DateKey = std::int32_t;

inline constexpr DateKey no_date_key = 0;

// The calendar's date range: 1 January 100 to 31 December 9999.
inline constexpr Date first_supported_date{std::chrono::year{100} / std::chrono::January / 1};
inline constexpr Date last_supported_date{std::chrono::year{9999} / std::chrono::December / 31};

struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
};

DateKey make_date_key(int year, int month, int day);
DateKey make_date_key(Date date);

// Splits a positive key by integer division; the fields need not name a real date.
DateFields split_date_key(DateKey key);

// The date a key names, if it is a real date inside the supported range.
std::optional<Date> date_of_key(DateKey key);

bool in_supported_range(Date date);

DateFields fields_of(Date date);

// Monday = 1 .. Sunday = 7.
int iso_weekday(Date date);

// The date as YYYY-MM-DD, as scripts and other calendars read it.
std::string iso_date_text(Date date);

}  // namespace tolve
