// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_text.h"

#include "calendar_words.h"
#include "texts.h"

namespace tolve {

namespace {

std::string note_on_one_line(const std::string& note)
{
    std::string line;
    line.reserve(note.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < note.size() && note[i + 1] == '\n')
                ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

std::string spoken_date_text(Date date)
{
    const DateFields f = fields_of(date);
    const CalendarWords& words = calendar_words();
    return filled_text(words.spoken_date, {words.weekday_names[iso_weekday(date) - 1], std::to_string(f.day),
                                           words.month_date_names[f.month - 1], std::to_string(f.year)});
}

std::string accessible_cell_text(const SpokenDay& day)
{
    const CalendarWords& words = calendar_words();
    std::string text = spoken_date_text(day.date);
    if (day.is_today)
        text += words.spoken_today;
    text += day.kind == 0 ? words.spoken_no_mark : filled_text(words.spoken_mark, {std::to_string(day.kind)});
    if (!day.note.empty())
        text += filled_text(words.spoken_note, {note_on_one_line(day.note)});
    return text;
}

std::string accessible_row_text(Date date, MarkKind kind, const std::string& note)
{
    const CalendarWords& words = calendar_words();
    std::string text = spoken_date_text(date) + filled_text(words.spoken_mark, {std::to_string(kind)});
    if (!note.empty())
        text += filled_text(words.spoken_note, {note_on_one_line(note)});
    return text;
}

}  // namespace tolve
