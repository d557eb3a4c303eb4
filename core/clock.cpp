// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <ctime>

namespace tolve {

namespace {

Date machine_local_today()
{
    const std::time_t now = std::time(nullptr);
    // The calendar runs on one thread, so the shared result of std::localtime is safe here.
    const std::tm local = *std::localtime(&now);
    using namespace std::chrono;
    return Date{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                day{static_cast<unsigned>(local.tm_mday)}};
}

TodaySource& today_source()
{
    static TodaySource source;
    return source;
}

}  // namespace

Date local_today()
{
    const TodaySource& source = today_source();
    return source ? source() : machine_local_today();
}

void set_today_source(TodaySource source)
{
    today_source() = std::move(source);
}

}  // namespace tolve
