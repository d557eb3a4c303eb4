// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's small texts: numbers as the displays show them, and dates as captions
// and list rows.

#include "date_key.h"

#include <array>
#include <string>

namespace tolve {

// Digits after one space for zero and above, after a minus sign below zero: " 7", " 2019".
std::string decimal_text(int value);

// "JAN" -> "Jan".
std::string title_case_abbrev(const std::string& upper_abbrev);

// A blank, the day, "-", the month abbreviation, "-", the year: " 5-Jan-2019".
std::string caption_text(Date date, const std::array<std::string, 12>& month_abbrevs);

// The last 11 characters of "  d-Mon-yyyy": the date right-aligned in 11 characters.
std::string list_date_text(DateKey key, const std::array<std::string, 12>& month_abbrevs);

// "5/8/2019".
std::string key_date_text(DateKey key);

}  // namespace tolve
