// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_calendar.h"

#include "core/marked_dates.h"
#include "ical_support.h"
#include "ical_time_zones.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace tolve {

namespace {

using namespace std::chrono;

constexpr std::size_t longest_line = 75;  // octets, without the CR LF

bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The note's first line with text in it, without the spaces around it; empty when none.
std::string_view first_line(std::string_view note)
{
    while (!note.empty()) {
        const std::size_t end = note.find_first_of("\r\n");
        std::string_view line = note.substr(0, end);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            line.remove_prefix(first);
            return line.substr(0, line.find_last_not_of(" \t") + 1);
        }
        if (end == std::string_view::npos)
            break;
        note.remove_prefix(end + 1);
    }
    return {};
}

std::string kind_name(MarkKind kind)
{
    return "Mark " + std::to_string(kind);
}

// A text as a TEXT value may hold it: every line break one LF (libical writes it as \n and
// would drop a lone CR), no control character but the tab.
std::string clean_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += '\n';
        } else if (c == '\n' || c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != '\x7F')) {
            out += c;
        }
    }
    return out;
}

// YYYYMMDD, with the leading zero of the years 100 to 999.
std::string ical_date(Date day)
{
    const DateFields f = fields_of(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", f.year, f.month, f.day);
    return text;
}

// A DATE property, its value read from the text: libical 3.0 writes a date after the year
// 3000 made from its fields as 00000000.
icalproperty* date_property(icalproperty_kind kind, Date day)
{
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, ical_date(day).c_str()));
    return property;
}

icaltimetype ical_moment(sys_seconds moment)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.time_since_epoch().count()), 0,
                                         icaltimezone_get_utc_timezone());
}

icalcomponent* event_of(Date day, MarkKind kind, const std::string& note, const MarksVersion& version)
{
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event,
                               icalproperty_new_uid((std::string(tolve_uid_prefix) + ical_date(day)).c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(ical_moment(version.stamp)));
    icalcomponent_add_property(event, icalproperty_new_lastmodified(ical_moment(version.modified)));
    icalcomponent_add_property(event, icalproperty_new_sequence(ical_sequence(version.modified)));
    icalcomponent_add_property(event, date_property(ICAL_DTSTART_PROPERTY, day));
    // The day after 31 December 9999 has no four-digit year; a duration of one day says the
    // same for that one event.
    if (day < last_supported_date)
        icalcomponent_add_property(event, date_property(ICAL_DTEND_PROPERTY, day + days{1}));
    else
        icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_from_int(24 * 60 * 60)));
    const std::string_view title = first_line(note);
    const std::string summary = title.empty() ? kind_name(kind) : std::string(title);
    icalcomponent_add_property(event, icalproperty_new_summary(clean_text(summary).c_str()));
    icalcomponent_add_property(event, icalproperty_new_categories(kind_name(kind).c_str()));
    if (!note.empty())
        icalcomponent_add_property(event, icalproperty_new_description(clean_text(note).c_str()));
    // A marked day does not make its owner busy.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

// libical folds at 75 characters, which for text beyond ASCII is more than the 75 octets
// a line may hold: its lines are joined again and folded by octets.
std::string folded_by_octets(std::string_view text)
{
    std::string out;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() && piece.front() == ' ' && start > 0) {
            line.append(piece.substr(1));
        } else {
            if (start > 0)
                out += ical_folded_line(line);
            line.assign(piece);
        }
        start = end + 2;
    }
    if (!text.empty())
        out += ical_folded_line(line);
    return out;
}

}  // namespace

int ical_sequence(sys_seconds modified)
{
    const sys_seconds epoch = sys_days{2020y / January / 1};
    const auto seconds = (modified - epoch).count();
    if (seconds < 0)
        return 0;
    return seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

std::string ical_text(std::string_view text)
{
    icalvalue* value = icalvalue_new_text(clean_text(text).c_str());
    char* escaped = icalvalue_as_ical_string_r(value);
    std::string out = escaped ? escaped : "";
    std::free(escaped);
    icalvalue_free(value);
    return out;
}

std::string ical_folded_line(std::string_view line)
{
    std::string out;
    std::size_t room = longest_line;
    while (line.size() > room) {
        std::size_t cut = room;
        // Back up to the start of a UTF-8 sequence (at most three bytes: a longer run of
        // continuation bytes is no UTF-8 and is cut where it is).
        for (int back = 0; back < 3 && cut > 1 && is_continuation_byte(line[cut]); ++back)
            --cut;
        if (is_continuation_byte(line[cut]))
            cut = room;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = longest_line - 1;  // the leading space counts
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string ical_calendar(const MarkTable& table, const MarksVersion& version)
{
    // Even the UTC zone makes libical read its list of time zones, once.
    use_time_zones_beside_program();
    icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid(tolve_product_id));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    for (const int slot : marked_dates_order(table)) {
        // The mark file's reader keeps only real days; anything else has no date to write.
        const auto day = date_of_key(table.mark_keys[slot]);
        if (day)
            icalcomponent_add_component(calendar,
                                        event_of(*day, table.mark_kinds[slot], table.mark_notes[slot], version));
    }
    char* text = icalcomponent_as_ical_string_r(calendar);
    std::string out = folded_by_octets(text ? text : "");
    std::free(text);
    icalcomponent_free(calendar);
    return out;
}

}  // namespace tolve
