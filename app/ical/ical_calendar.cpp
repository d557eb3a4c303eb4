// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_calendar.h"

#include "core/marked_dates.h"

#include <cstdio>

namespace tolve {

namespace {

using namespace std::chrono;

constexpr std::size_t longest_line = 75;  // octets, without the CR LF

std::string digits(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// YYYYMMDD, with the leading zero of the years 100 to 999.
std::string ical_date(Date date)
{
    const DateFields f = fields_of(date);
    return digits(f.year, 4) + digits(f.month, 2) + digits(f.day, 2);
}

std::string ical_stamp(sys_seconds stamp)
{
    const sys_days day = floor<days>(stamp);
    const hh_mm_ss<seconds> time{stamp - day};
    return ical_date(day) + "T" + digits(static_cast<int>(time.hours().count()), 2) +
           digits(static_cast<int>(time.minutes().count()), 2) +
           digits(static_cast<int>(time.seconds().count()), 2) + "Z";
}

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

void add_line(std::string& out, std::string_view line)
{
    out += ical_folded_line(line);
}

void add_event(std::string& out, Date day, MarkKind kind, std::string_view note, const std::string& stamp)
{
    const std::string date = ical_date(day);
    add_line(out, "BEGIN:VEVENT");
    add_line(out, "UID:tolve-mark-" + date);
    add_line(out, "DTSTAMP:" + stamp);
    add_line(out, "DTSTART;VALUE=DATE:" + date);
    // The day after 31 December 9999 has no four-digit year; a duration of one day says the
    // same for that one event.
    if (day < last_supported_date)
        add_line(out, "DTEND;VALUE=DATE:" + ical_date(day + days{1}));
    else
        add_line(out, "DURATION:P1D");
    const std::string_view title = first_line(note);
    add_line(out, "SUMMARY:" + ical_text(title.empty() ? kind_name(kind) : std::string(title)));
    add_line(out, "CATEGORIES:" + ical_text(kind_name(kind)));
    if (!note.empty())
        add_line(out, "DESCRIPTION:" + ical_text(note));
    add_line(out, "TRANSP:TRANSPARENT");  // a marked day does not make its owner busy
    add_line(out, "END:VEVENT");
}

}  // namespace

std::string ical_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n': out += "\\n"; break;
        default:
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F')
                break;
            out += c;
        }
    }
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

std::string ical_calendar(const MarkTable& table, sys_seconds stamp)
{
    std::string out;
    add_line(out, "BEGIN:VCALENDAR");
    add_line(out, "VERSION:2.0");
    add_line(out, "PRODID:-//Tolve//Tolve marked days//EN");
    add_line(out, "CALSCALE:GREGORIAN");
    const std::string stamp_text = ical_stamp(stamp);
    for (const int slot : marked_dates_order(table)) {
        // The mark file's reader keeps only real days; anything else has no date to write.
        const auto day = date_of_key(table.mark_keys[slot]);
        if (day)
            add_event(out, *day, table.mark_kinds[slot], table.mark_notes[slot], stamp_text);
    }
    add_line(out, "END:VCALENDAR");
    return out;
}

}  // namespace tolve
