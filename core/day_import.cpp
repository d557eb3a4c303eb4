// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_import.h"

#include "mark_rules.h"
#include "note_text.h"

#include <algorithm>

namespace tolve {

using namespace std::chrono;

std::vector<Date> all_day_days(Date start, std::optional<Date> end)
{
    std::vector<Date> out{start};
    if (end)
        for (Date day = start + days{1}; day < *end; day += days{1})
            out.push_back(day);
    return out;
}

std::vector<Date> timed_days(LocalMoment start, LocalMoment end)
{
    const auto start_at = sys_days{start.day} + start.time_of_day;
    const auto end_at = sys_days{end.day} + end.time_of_day;
    Date last = end.day;
    if (end_at <= start_at)
        last = start.day;
    else if (end.time_of_day == seconds{0})
        last = end.day - days{1};
    std::vector<Date> out{start.day};
    for (Date day = start.day + days{1}; day <= last; day += days{1})
        out.push_back(day);
    return out;
}

namespace {

int free_slot(const MarkTable& table)
{
    for (int slot = 0; slot < max_marks; ++slot)
        if (table.mark_keys[slot] == no_date_key)
            return slot;
    return -1;
}

struct DayMark {
    Date day;
    MarkKind kind;
    std::string note;
    std::string summary;
    bool own;
    bool cut;
};

}  // namespace

ImportReport import_days(MarkTable& table, std::vector<EventDay> event_days, MarkKind default_kind,
                         const NoteCut& cut)
{
    ImportReport report;
    std::erase_if(event_days, [&](const EventDay& d) {
        const bool outside = d.day < first_supported_date || d.day > last_supported_date;
        report.out_of_range += outside ? 1 : 0;
        return outside;
    });
    std::stable_sort(event_days.begin(), event_days.end(),
                     [](const EventDay& a, const EventDay& b) { return a.day < b.day; });

    // One mark per day, from all the events on it.
    std::vector<DayMark> marks;
    for (std::size_t i = 0; i < event_days.size();) {
        std::size_t end = i;
        while (end < event_days.size() && event_days[end].day == event_days[i].day)
            ++end;
        const auto own = std::find_if(event_days.begin() + static_cast<long>(i),
                                      event_days.begin() + static_cast<long>(end),
                                      [](const EventDay& d) { return d.own; });
        DayMark mark{event_days[i].day, 0, {}, {}, false, false};
        if (own != event_days.begin() + static_cast<long>(end)) {
            mark.own = true;
            mark.kind = own->kind;
            mark.note = own->description;
            mark.summary = own->summary;
        } else {
            for (std::size_t j = i; j < end; ++j) {
                if (mark.kind == 0)
                    mark.kind = event_days[j].kind;
                if (!mark.note.empty())
                    mark.note += "; ";
                mark.note += event_days[j].summary;
            }
            mark.summary = mark.note;
        }
        if (mark.kind == 0)
            mark.kind = default_kind;
        mark.note = note_from_box(mark.note);  // the table keeps CR LF
        mark.note = cut(mark.note, mark.cut);
        marks.push_back(std::move(mark));
        i = end;
    }

    for (DayMark& mark : marks) {
        const DateKey key = make_date_key(mark.day);
        if (const std::optional<int> slot = slot_of_day(table, key)) {
            if (!mark.own) {
                report.already_marked.push_back(mark.day);
                continue;
            }
            if (table.mark_kinds[*slot] == mark.kind && table.mark_notes[*slot] == mark.note)
                continue;
            table.mark_kinds[*slot] = mark.kind;
            table.mark_notes[*slot] = mark.note;
            report.updated.push_back(mark.day);
        } else {
            const int free = free_slot(table);
            if (free < 0) {
                report.not_taken.push_back({mark.day, mark.summary});
                continue;
            }
            table.mark_keys[free] = key;
            table.mark_kinds[free] = mark.kind;
            table.mark_notes[free] = mark.note;
            report.taken.push_back(mark.day);
        }
        if (mark.cut)
            report.cut.push_back(mark.day);
    }
    return report;
}

}  // namespace tolve
