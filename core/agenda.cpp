// SPDX-License-Identifier: GPL-3.0-or-later
#include "agenda.h"

#include "calendar_words.h"
#include "note_text.h"

#include <algorithm>
#include <utility>

namespace tolve {

namespace {

// C0 controls, DEL and the C1 controls (U+0080..U+009F, two bytes in UTF-8) become spaces.
std::string without_controls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += ' ';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string agenda_note_line(std::string_view note)
{
    while (!note.empty()) {
        const std::size_t end = std::min(note.find('\r'), note.find('\n'));
        const std::string line = trim_note_spaces(without_controls(note.substr(0, end)));
        if (!line.empty())
            return shown_note(line);
        if (end == std::string_view::npos)
            break;
        note.remove_prefix(end + 1);
    }
    return {};
}

std::vector<std::string> agenda_lines(const MarkTable& table, Date first, int days, std::string_view kind_pattern)
{
    std::vector<std::pair<Date, int>> found;  // date, slot
    if (days <= 0 || !in_supported_range(first))
        return {};
    // Counted from the end, so that a window past 9999 cannot overflow the arithmetic.
    const Date last = (last_supported_date - first).count() < days - 1 ? last_supported_date
                                                                       : first + std::chrono::days{days - 1};
    for (int slot = 0; slot < mark_count(table); ++slot) {
        const std::optional<Date> date = date_of_key(table.mark_keys[slot]);
        if (date && *date >= first && *date <= last)
            found.emplace_back(*date, slot);
    }
    std::sort(found.begin(), found.end());
    const CalendarWords& words = calendar_words();
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (const auto& [date, slot] : found) {
        std::string line = words.weekday_short_names[static_cast<std::size_t>(iso_weekday(date) - 1)];
        line += '\t';
        line += iso_date_text(date);
        line += '\t';
        line += without_controls(filled_text(kind_pattern, {std::to_string(table.mark_kinds[slot])}));
        const std::string note = agenda_note_line(table.mark_notes[slot]);
        if (!note.empty()) {
            line += '\t';
            line += note;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tolve
