// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the mark file tests: marks written as one value each, and tables
// built from them.

#include "core/mark_table.h"

#include <ostream>
#include <string>
#include <vector>

namespace tolve::test {

struct Mark {
    DateKey key = 0;
    MarkKind kind = 0;
    std::string note;

    bool operator==(const Mark&) const = default;
};

inline void PrintTo(const Mark& m, std::ostream* os)
{
    *os << "{" << m.key << ", kind " << m.kind << ", \"" << m.note << "\"}";
}

inline MarkTable table_of(const std::vector<Mark>& marks)
{
    MarkTable table;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        table.mark_keys[i] = marks[i].key;
        table.mark_kinds[i] = marks[i].kind;
        table.mark_notes[i] = marks[i].note;
    }
    return table;
}

// The used slots, in slot order.
inline std::vector<Mark> marks_of(const MarkTable& table)
{
    std::vector<Mark> marks;
    for (int i = 0; i < max_marks && table.mark_keys[i] != 0; ++i)
        marks.push_back({table.mark_keys[i], table.mark_kinds[i], table.mark_notes[i]});
    return marks;
}

// Case tables print as their name in failure messages and test lists.
template <class Case>
requires requires(const Case& c)
{
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

template <class Info>
std::string case_name(const Info& info)
{
    return info.param.name;
}

}  // namespace tolve::test
