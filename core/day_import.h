// SPDX-License-Identifier: GPL-3.0-or-later
// The rules by which days from another calendar come into the table: which days an event
// covers, what each day gets, what happens to days already marked, and the limit of 100.
#pragma once

#include "date_key.h"
#include "mark_table.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolve {

// The days an all-day event covers: from `start` up to the day before `end`, which is
// the first day after the event. No end, or one not after the start, is the start alone.
std::vector<Date> all_day_days(Date start, std::optional<Date> end);

// A moment in the machine's own time zone.
struct LocalMoment {
    Date day;
    std::chrono::seconds time_of_day{0};
};

// Every local day a timed event's span touches. An end at 00:00 ends before that day
// starts, so the day does not count; an end not after the start is the start's day.
std::vector<Date> timed_days(LocalMoment start, LocalMoment end);

// One day one event gives.
struct EventDay {
    Date day;
    std::string summary;
    std::string description;  // line breaks as LF, CR LF or CR
    MarkKind kind = 0;        // from the categories "Mark 1" .. "Mark 3"; 0 when none
    bool own = false;         // one of the calendar's own exported events
};

// Cuts a note to what the note box would let the user type; sets `cut` when it did.
using NoteCut = std::function<std::string(std::string_view note, bool& cut)>;

struct ImportReport {
    std::vector<Date> taken;           // newly marked
    std::vector<Date> updated;         // the calendar's own events gave a marked day another mark or note
    std::vector<Date> already_marked;  // marked days other events left as they were
    std::vector<Date> cut;             // notes cut to the note box's length
    struct Left {
        Date day;
        std::string summary;
    };
    std::vector<Left> not_taken;  // no free slot was left, in date order
    int out_of_range = 0;         // days before the year 100 or after 9999
};

// Takes the days into the table. A day gets the kind of its event's category, else
// `default_kind`; its note is, for the calendar's own events, the description, else the
// summaries of all its events joined by "; ". A marked day changes only for the
// calendar's own events, and not at all when it already has their mark and note, so that
// a second import of the same days changes nothing. New days are taken in date order
// while free slots last.
ImportReport import_days(MarkTable& table, std::vector<EventDay> days, MarkKind default_kind, const NoteCut& cut);

}  // namespace tolve
