// SPDX-License-Identifier: GPL-3.0-or-later
#include "translated_words.h"

#include <QCoreApplication>

namespace tolve {

namespace {

// Each word of a table is told apart for the translator by what it is used for: the same
// English "May" is a display's name, a short form and a month inside a spoken date.
struct Word {
    const char* source;
    const char* use;
};

constexpr const char* context = "CalendarWords";

template <std::size_t n>
std::array<std::string, n> translated(const std::array<std::string, n>& english, const char* use)
{
    std::array<std::string, n> words;
    for (std::size_t i = 0; i < n; ++i)
        words[i] = QCoreApplication::translate(context, english[i].c_str(), use).toStdString();
    return words;
}

std::string translated(const std::string& english, const char* use)
{
    return QCoreApplication::translate(context, english.c_str(), use).toStdString();
}

// For lupdate: every word and use that translated() asks for.
[[maybe_unused]] constexpr Word words_for_translators[] = {
    QT_TRANSLATE_NOOP3("CalendarWords", "January", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "February", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "March", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "April", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "May", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "June", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "July", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "August", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "September", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "October", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "November", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "December", "month display"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jan", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Feb", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Mar", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Apr", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "May", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jun", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jul", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Aug", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Sep", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Oct", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Nov", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Dec", "month display, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "January", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "February", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "March", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "April", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "May", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "June", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "July", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "August", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "September", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "October", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "November", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "December", "month inside a spoken date"),
    QT_TRANSLATE_NOOP3("CalendarWords", "JAN", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "FEB", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "MAR", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "APR", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "MAY", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "JUN", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "JUL", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "AUG", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "SEP", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "OCT", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "NOV", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "DEC", "three capitals down the grid's side, unlike any other month's"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jan", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Feb", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Mar", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Apr", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "May", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jun", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Jul", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Aug", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Sep", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Oct", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Nov", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Dec", "month in a date: the note's caption, the list"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Monday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Tuesday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Wednesday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Thursday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Friday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Saturday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Sunday", "weekday label, also how a spoken date begins"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Mon", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Tue", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Wed", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Thu", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Fri", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Sat", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "Sun", "weekday label, shorter form"),
    QT_TRANSLATE_NOOP3("CalendarWords", "%1 %2 %3 %4",
                       "spoken date: %1 weekday, %2 day of the month, %3 month, %4 year"),
    QT_TRANSLATE_NOOP3("CalendarWords", ", today", "spoken after a date"),
    QT_TRANSLATE_NOOP3("CalendarWords", ", no mark", "spoken after a date"),
    QT_TRANSLATE_NOOP3("CalendarWords", ", mark %1", "spoken after a date: %1 is the mark's kind, 1 to 3"),
    QT_TRANSLATE_NOOP3("CalendarWords", ", note %1", "spoken after a date: %1 is the note"),
};

}  // namespace

CalendarWords translated_calendar_words()
{
    const CalendarWords& english = english_words();
    CalendarWords words;
    words.month_names = translated(english.month_names, "month display");
    words.month_short_names = translated(english.month_short_names, "month display, shorter form");
    words.month_date_names = translated(english.month_date_names, "month inside a spoken date");
    words.month_letters = translated(english.month_letters,
                                     "three capitals down the grid's side, unlike any other month's");
    words.month_abbrevs = translated(english.month_abbrevs, "month in a date: the note's caption, the list");
    words.weekday_names = translated(english.weekday_names, "weekday label, also how a spoken date begins");
    words.weekday_short_names = translated(english.weekday_short_names, "weekday label, shorter form");
    words.spoken_date = translated(english.spoken_date,
                                   "spoken date: %1 weekday, %2 day of the month, %3 month, %4 year");
    words.spoken_today = translated(english.spoken_today, "spoken after a date");
    words.spoken_no_mark = translated(english.spoken_no_mark, "spoken after a date");
    words.spoken_mark = translated(english.spoken_mark, "spoken after a date: %1 is the mark's kind, 1 to 3");
    words.spoken_note = translated(english.spoken_note, "spoken after a date: %1 is the note");
    return words;
}

}  // namespace tolve
