// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_merge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace tolve {

namespace {

using DayMarks = std::map<DateKey, DayMark>;

DayMarks marks_of(const MarkTable& table)
{
    DayMarks marks;
    const int n = mark_count(table);
    for (int s = 0; s < n; ++s)
        marks.emplace(table.mark_keys[s], DayMark{table.mark_keys[s], table.mark_kinds[s], table.mark_notes[s]});
    return marks;
}

std::optional<DayMark> mark_on(const DayMarks& marks, DateKey day)
{
    const auto it = marks.find(day);
    if (it == marks.end())
        return std::nullopt;
    return it->second;
}

void put(MarkTable& table, int slot, const DayMark& mark)
{
    table.mark_keys[slot] = mark.day;
    table.mark_kinds[slot] = mark.kind;
    table.mark_notes[slot] = mark.note;
}

}  // namespace

MarkMerge merge_marks(const MarkTable& base, const MarkTable& ours, const MarkTable& theirs)
{
    const DayMarks base_marks = marks_of(base);
    const DayMarks our_marks = marks_of(ours);
    const DayMarks their_marks = marks_of(theirs);

    std::set<DateKey> days;
    for (const DayMarks* side : {&base_marks, &our_marks, &their_marks}) {
        for (const auto& [day, mark] : *side)
            days.insert(day);
    }

    MarkMerge result;
    // What theirs decides for a day ours has (a changed mark or none), and the days only
    // theirs brings; every other day stays as ours has it.
    std::map<DateKey, std::optional<DayMark>> taken_over_ours;
    std::vector<DayMark> added;
    for (const DateKey day : days) {
        const std::optional<DayMark> b = mark_on(base_marks, day);
        const std::optional<DayMark> o = mark_on(our_marks, day);
        const std::optional<DayMark> t = mark_on(their_marks, day);
        if (o == t || t == b)
            continue;  // the same on both sides, or changed by ours alone
        if (o == b) {
            if (!o) {
                added.push_back(*t);  // reported once it is known to fit
            } else {
                taken_over_ours.emplace(day, t);
                result.taken.push_back({day, t ? TakenChange::changed : TakenChange::removed});
            }
            continue;
        }
        const ConflictKind kind = !o   ? ConflictKind::ours_removed
                                  : !t ? ConflictKind::theirs_removed
                                       : ConflictKind::both_changed;
        result.conflicts.push_back({day, kind});
        if (t)
            result.set_aside.push_back(*t);
    }

    int slot = 0;
    const int n = mark_count(ours);
    for (int s = 0; s < n; ++s) {
        const DayMark own{ours.mark_keys[s], ours.mark_kinds[s], ours.mark_notes[s]};
        const auto it = taken_over_ours.find(own.day);
        if (it == taken_over_ours.end())
            put(result.merged, slot++, own);
        else if (it->second)
            put(result.merged, slot++, *it->second);
    }
    // The days added come last, in date order, as long as there is room: the ones past the
    // hundredth mark are set aside rather than dropped.
    for (const DayMark& mark : added) {
        if (slot < max_marks) {
            put(result.merged, slot++, mark);
            result.taken.push_back({mark.day, TakenChange::added});
        } else {
            result.over_limit.push_back(mark.day);
            result.set_aside.push_back(mark);
        }
    }

    std::sort(result.taken.begin(), result.taken.end(),
              [](const TakenDay& a, const TakenDay& b) { return a.day < b.day; });
    std::sort(result.set_aside.begin(), result.set_aside.end(),
              [](const DayMark& a, const DayMark& b) { return a.day < b.day; });
    return result;
}

MarkMerge merge_marks_without_base(const MarkTable& ours, const MarkTable& theirs)
{
    // Without a base every day either side has counts as made by that side: a day on one
    // side only is an addition, a day that differs a change on both.
    return merge_marks(MarkTable{}, ours, theirs);
}

}  // namespace tolve
