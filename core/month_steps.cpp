// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_steps.h"

#include "grid.h"
#include "marked_dates.h"

#include <algorithm>

namespace tolve {

using namespace std::chrono;

Date add_months(Date date, int months)
{
    const year_month_day ymd{date};
    const year_month target = year_month{ymd.year(), ymd.month()} + std::chrono::months{months};
    const day last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    return Date{year_month_day{target.year(), target.month(), std::min(ymd.day(), last)}};
}

std::optional<Date> stepped_anchor(Date anchor, int months)
{
    // Far outside the range the year arithmetic itself would overflow; refuse early.
    const int year = static_cast<int>(year_month_day{anchor}.year());
    if (year + months / 12 < 99 || year + months / 12 > 10000)
        return std::nullopt;
    const Date target = add_months(anchor, months);
    if (!grid_fits_range(target))
        return std::nullopt;
    return target;
}

Date today_anchor(Date today)
{
    const Date in_range = std::clamp(today, first_supported_date, last_supported_date);
    return jump_anchor(in_range).value_or(in_range);
}

}  // namespace tolve
