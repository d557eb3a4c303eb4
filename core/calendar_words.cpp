// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_words.h"

namespace tolve {

namespace {

CalendarWords make_english_words()
{
    CalendarWords words;
    words.month_names = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    words.month_short_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    words.month_date_names = words.month_names;
    words.month_letters = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    words.month_abbrevs = words.month_short_names;
    words.weekday_names = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    words.weekday_short_names = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    words.spoken_date = "%1 %2 %3 %4";
    words.spoken_today = ", today";
    words.spoken_no_mark = ", no mark";
    words.spoken_mark = ", mark %1";
    words.spoken_note = ", note %1";
    return words;
}

CalendarWords& words_in_use()
{
    static CalendarWords words = english_words();
    return words;
}

std::size_t utf8_length_at(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0x80 || lead >= 0xF8 || at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

}  // namespace

const CalendarWords& english_words()
{
    static const CalendarWords words = make_english_words();
    return words;
}

const CalendarWords& calendar_words()
{
    return words_in_use();
}

void use_calendar_words(const CalendarWords& words)
{
    words_in_use() = words;
}

std::string filled_text(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < arguments.size()) {
                text += arguments[number];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::vector<std::string> utf8_characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_length_at(text, at);
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

}  // namespace tolve
