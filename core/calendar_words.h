// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the calendar's texts are made of, in the user's language. The core keeps the
// English words and makes every text from whichever words are in use; the layers above,
// which know the translations and the fonts, put another language's words in place once at
// the start. Nothing written to a file uses them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolve {

struct CalendarWords {
    // Index 0 is January. The month display's name, and its shorter form for a name too
    // wide for the display.
    std::array<std::string, 12> month_names;
    std::array<std::string, 12> month_short_names;
    // The name as it stands inside a spoken date ("1 sierpnia 2019" takes another case).
    std::array<std::string, 12> month_date_names;
    // Three capitals spelled down the sides of the grid: "JAN".
    std::array<std::string, 12> month_letters;
    // The month in the note dialog's caption and the list's dates: "Jan".
    std::array<std::string, 12> month_abbrevs;
    // Index 0 is Monday. The weekday labels' names and their shorter forms, and the names
    // as a spoken date begins.
    std::array<std::string, 7> weekday_names;
    std::array<std::string, 7> weekday_short_names;
    // A spoken date: %1 the weekday, %2 the day of the month, %3 the month, %4 the year.
    std::string spoken_date;
    // What a spoken cell or row adds to its date; %1 is the mark's kind or the note.
    std::string spoken_today;
    std::string spoken_no_mark;
    std::string spoken_mark;
    std::string spoken_note;
};

// The words as the calendar was designed in English.
const CalendarWords& english_words();

// The words every text of the core is made from; English until use_calendar_words.
const CalendarWords& calendar_words();
void use_calendar_words(const CalendarWords& words);

// The text with each %1..%9 replaced by the argument of that number; a number without an
// argument is kept as it is.
std::string filled_text(std::string_view pattern, const std::vector<std::string>& arguments);

// The characters of a UTF-8 text, each as its own UTF-8 bytes; a byte that begins no
// character is a character of its own.
std::vector<std::string> utf8_characters(std::string_view text);

}  // namespace tolve
