// SPDX-License-Identifier: GPL-3.0-or-later
// The agenda's lines: which marked days a window of days from today takes, in which order,
// and what each line reads.

#include "core/agenda.h"
#include "core/calendar_words.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

struct Mark {
    DateKey key;
    MarkKind kind;
    std::string note;
};

struct LinesCase {
    const char* name;
    std::vector<Mark> marks;  // in slot order
    Date first;
    int days;
    std::vector<std::string> expected;
};

MarkTable table_of(const std::vector<Mark>& marks)
{
    MarkTable table;
    for (std::size_t slot = 0; slot < marks.size(); ++slot) {
        table.mark_keys[slot] = marks[slot].key;
        table.mark_kinds[slot] = marks[slot].kind;
        table.mark_notes[slot] = marks[slot].note;
    }
    return table;
}

class AgendaLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(AgendaLines, TakesTheMarkedDaysOfTheWindowInDateOrder)
{
    const LinesCase& c = GetParam();
    EXPECT_EQ(agenda_lines(table_of(c.marks), c.first, c.days, "mark %1"), c.expected)
        << "from " << test::iso_text(c.first) << " for " << c.days << " days";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AgendaLines,
    ::testing::Values(LinesCase{"NothingMarked", {}, ymd(2019, 8, 1), 7, {}},
                      LinesCase{"TodayIsTheFirstDayAndTheWindowEndsBeforeDayEight",
                                {{20190801, 1, "Today"}, {20190807, 2, "Seventh"}, {20190808, 3, "Eighth"}},
                                ymd(2019, 8, 1),
                                7,
                                {"Thu\t2019-08-01\tmark 1\tToday", "Wed\t2019-08-07\tmark 2\tSeventh"}},
                      LinesCase{"OneDayIsTodayAlone",
                                {{20190731, 1, "Yesterday"}, {20190801, 3, "Today"}, {20190802, 1, "Tomorrow"}},
                                ymd(2019, 8, 1),
                                1,
                                {"Thu\t2019-08-01\tmark 3\tToday"}},
                      LinesCase{"DateOrderNotSlotOrder",
                                {{20190805, 1, "c"}, {20190801, 2, "a"}, {20190803, 3, "b"}},
                                ymd(2019, 8, 1),
                                7,
                                {"Thu\t2019-08-01\tmark 2\ta", "Sat\t2019-08-03\tmark 3\tb",
                                 "Mon\t2019-08-05\tmark 1\tc"}},
                      LinesCase{"AcrossTheYearsEnd",
                                {{20200101, 1, "New year"}, {20191231, 2, "Eve"}},
                                ymd(2019, 12, 30),
                                3,
                                {"Tue\t2019-12-31\tmark 2\tEve", "Wed\t2020-01-01\tmark 1\tNew year"}},
                      LinesCase{"LeapDay", {{20200229, 2, ""}}, ymd(2020, 2, 28), 2, {"Sat\t2020-02-29\tmark 2"}},
                      LinesCase{"ADayWithoutANoteEndsAfterItsKind",
                                {{20190802, 1, ""}, {20190803, 2, "   "}},
                                ymd(2019, 8, 1),
                                7,
                                {"Fri\t2019-08-02\tmark 1", "Sat\t2019-08-03\tmark 2"}},
                      LinesCase{"TheLongestWindowStopsAtTheLastDayOfTheCalendar",
                                {{99991231, 3, "Last"}, {99991230, 1, "Before"}},
                                ymd(9999, 12, 31),
                                agenda_max_days,
                                {"Fri\t9999-12-31\tmark 3\tLast"}},
                      LinesCase{"TheFirstDayOfTheCalendar",
                                {{1000101, 1, "First"}},
                                ymd(100, 1, 1),
                                1,
                                {"Fri\t0100-01-01\tmark 1\tFirst"}},
                      LinesCase{"TheLongestWindowTakesItsLastDay",
                                {{20190801, 1, "First"}, {20290807, 2, "Last"}, {20290808, 3, "Past"}},
                                ymd(2019, 8, 1),
                                agenda_max_days,
                                {"Thu\t2019-08-01\tmark 1\tFirst", "Tue\t2029-08-07\tmark 2\tLast"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoteCase {
    const char* name;
    std::string note;
    std::string line;
};

class AgendaNoteLine : public ::testing::TestWithParam<NoteCase> {};

TEST_P(AgendaNoteLine, IsTheFirstLineWithTextOnOneLine)
{
    EXPECT_EQ(agenda_note_line(GetParam().note), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, AgendaNoteLine,
    ::testing::Values(NoteCase{"Empty", "", ""}, NoteCase{"OneLine", "Dentist 10:30", "Dentist 10:30"},
                      NoteCase{"FirstOfSeveralCrLfLines", "Dentist\r\nroom 4\r\n", "Dentist"},
                      NoteCase{"BareLineFeed", "Dentist\nroom 4", "Dentist"},
                      NoteCase{"LoneCr", "Dentist\rroom 4", "Dentist"},
                      NoteCase{"EmptyLinesBeforeTheTextAreSkipped", "\r\n  \r\nDentist\r\nroom 4", "Dentist"},
                      NoteCase{"OnlyLineBreaks", "\r\n\r\n", ""},
                      NoteCase{"SpacesAtTheEndsTrimmed", "  Dentist  \r\n", "Dentist"},
                      NoteCase{"TabsBecomeSpacesSoTheFieldsStayFour", "a\tb", "a b"},
                      NoteCase{"EscapeCannotSteerATerminal", "\x1b]0;title\x07red\x1b[31m", "]0;title red [31m"},
                      NoteCase{"C1ControlBecomesASpace",
                               "a\xC2\x9B"
                               "31mb",
                               "a 31mb"},
                      NoteCase{"Utf8Kept", "Zahn\xC3\xA4rztin \xE2\x98\x95", "Zahn\xC3\xA4rztin \xE2\x98\x95"},
                      NoteCase{"NoBreakSpaceIsNoControl",
                               "a\xC2\xA0"
                               "b",
                               "a\xC2\xA0"
                               "b"},
                      NoteCase{"AHugeLineIsCutAsTheCalendarShowsIt", std::string(5000, 'x'),
                               std::string(1000, 'x') + "\xE2\x80\xA6"}),
    [](const auto& info) { return std::string(info.param.name); });

// The weekday in the words in use and the kind in the pattern given: the user's language.
TEST(AgendaWords, WeekdayAndKindInTheLanguageInUse)
{
    CalendarWords german = english_words();
    german.weekday_short_names = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    use_calendar_words(german);
    const std::vector<std::string> lines = agenda_lines(table_of({{20190801, 2, "Zahnarzt"}}), ymd(2019, 8, 1), 1,
                                                        "Markierung %1");
    use_calendar_words(english_words());
    EXPECT_EQ(lines, std::vector<std::string>{"Do\t2019-08-01\tMarkierung 2\tZahnarzt"});
}

}  // namespace
}  // namespace tolve
