// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "calendar_words.h"

#include <cctype>

namespace tolve {

// Formats numbers and dates for display. A caption starts from a Date, whose month can index the
// abbreviations directly; the texts made from a DateKey split the key first and may meet a month
// that does not exist. The caption's leading blank comes from decimal_text.
std::string decimal_text(int value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string title_case_abbrev(std::string_view upper_abbrev)
{
    std::string result(upper_abbrev);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto c = static_cast<unsigned char>(result[i]);
        result[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return result;
}

std::string caption_text(Date date)
{
    const DateFields f = fields_of(date);
    return decimal_text(f.day) + "-" + calendar_words().month_abbrevs[f.month - 1] + "-" + std::to_string(f.year);
}

std::string list_date_text(DateKey key)
{
    const DateFields f = split_date_key(key);
    // A hand-edited file may hold a key with no real month; show its digits rather than
    // reach outside the month table.
    const std::string month = f.month >= 1 && f.month <= 12 ? calendar_words().month_abbrevs[f.month - 1]
                                                            : std::to_string(f.month);
    // Counted in characters, not bytes: a month such as "Déc" keeps the column straight.
    const std::vector<std::string> characters = utf8_characters("  " + std::to_string(f.day) + "-" + month + "-" +
                                                                std::to_string(f.year));
    std::string text;
    for (std::size_t i = characters.size() > 11 ? characters.size() - 11 : 0; i < characters.size(); ++i)
        text += characters[i];
    return text;
}

}  // namespace tolve
