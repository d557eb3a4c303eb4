// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's small texts: the month names, numbers as the displays show them, and
// dates as captions and list rows.

#include "date_key.h"

#include <array>
#include <string>
#include <string_view>

namespace tolve {

// The English month names, index 0 is January; the texts use the words in use
// (calendar_words.h).
inline constexpr std::array<std::string_view, 12> month_names{"January",   "February", "March",    "April",
                                                              "May",       "June",     "July",     "August",
                                                              "September", "October",  "November", "December"};
inline constexpr std::array<std::string_view, 12> month_abbrevs{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Digits after one space for zero and above, after a minus sign below zero: " 7", " 2019".
std::string decimal_text(int value);

// "JAN" -> "Jan".
std::string title_case_abbrev(std::string_view upper_abbrev);

// A blank, the day, "-", the month abbreviation in use, "-", the year: " 5-Jan-2019".
std::string caption_text(Date date);

// The last 11 characters of "  d-Mon-yyyy": the date right-aligned in 11 characters
// (characters, not bytes, for a month such as "Déc").
std::string list_date_text(DateKey key);

}  // namespace tolve
