// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_key.h"

#include <cstdio>

namespace tolve {

using namespace std::chrono;

DateKey make_date_key(int year, int month, int day)
{
    return static_cast<DateKey>(year) * 10000 + month * 100 + day;
}

DateKey make_date_key(Date date)
{
    const DateFields f = fields_of(date);
    return make_date_key(f.year, f.month, f.day);
}

DateFields split_date_key(DateKey key)
{
    const int year = key / 10000;
    return {year, key / 100 - year * 100, key % 100};
}

std::optional<Date> date_of_key(DateKey key)
{
    if (key <= 0)
        return std::nullopt;
    const DateFields f = split_date_key(key);
    // Check the year before std::chrono sees it: a year it cannot hold (a key of year
    // 67555, say) would wrap around and could come back as a date inside the range.
    if (f.year < 100 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31)
        return std::nullopt;
    const year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)},
                             day{static_cast<unsigned>(f.day)}};
    if (!ymd.ok())
        return std::nullopt;
    const Date date{ymd};
    if (!in_supported_range(date))
        return std::nullopt;
    return date;
}

bool in_supported_range(Date date)
{
    return date >= first_supported_date && date <= last_supported_date;
}

DateFields fields_of(Date date)
{
    const year_month_day ymd{date};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int iso_weekday(Date date)
{
    return static_cast<int>(weekday{date}.iso_encoding());
}

std::string iso_date_text(Date date)
{
    const DateFields f = fields_of(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", f.year, f.month, f.day);
    return text;
}

}  // namespace tolve
