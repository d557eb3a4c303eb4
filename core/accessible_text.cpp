// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_text.h"

#include "texts.h"

namespace tolve {

namespace {

const char* const weekday_names[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};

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
    return std::string(weekday_names[iso_weekday(date) - 1]) + " " + std::to_string(f.day) + " " +
           std::string(month_names[f.month - 1]) + " " + std::to_string(f.year);
}

std::string accessible_cell_text(const SpokenDay& day)
{
    std::string text = spoken_date_text(day.date);
    if (day.is_today)
        text += ", today";
    text += day.kind == 0 ? ", no mark" : ", mark " + std::to_string(day.kind);
    if (!day.note.empty())
        text += ", note " + note_on_one_line(day.note);
    return text;
}

std::string accessible_row_text(Date date, MarkKind kind, const std::string& note)
{
    std::string text = spoken_date_text(date) + ", mark " + std::to_string(kind);
    if (!note.empty())
        text += ", note " + note_on_one_line(note);
    return text;
}

}  // namespace tolve
