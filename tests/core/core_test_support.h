// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the core tests: dates written as year, month, day.

#include "core/date_key.h"

#include <chrono>
#include <ostream>
#include <string>

namespace tolve::test {

inline Date ymd(int y, unsigned m, unsigned d)
{
    return Date{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

// "2019-08-01", for failure messages and case names.
inline std::string iso_text(Date date)
{
    const DateFields f = fields_of(date);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(f.year) + "-" + two(f.month) + "-" + two(f.day);
}

}  // namespace tolve::test

namespace tolve::test {

// Case tables print as their case name in failure messages and test lists. A test file
// brings this in with `using test::PrintTo;` in the namespace of its case structs.
template <class Case>
requires requires(const Case& c)
{
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace tolve::test
