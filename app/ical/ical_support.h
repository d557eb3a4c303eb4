// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calendar's own iCalendar files are known by, when written and when read again.

#include <string_view>

namespace tolve {

inline constexpr const char* tolve_product_id = "-//Tolve//Tolve marked days//EN";
// Followed by the day, YYYYMMDD.
inline constexpr std::string_view tolve_uid_prefix = "tolve-mark-";

}  // namespace tolve
