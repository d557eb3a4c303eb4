// SPDX-License-Identifier: GPL-3.0-or-later
// Days from other calendars' iCalendar files: which days each kind of event gives in the
// machine's time zone, what is skipped and why, the limit of 100 marks, the calendar's own
// export coming back exactly, and files that must neither hang nor be read.

#include "app/ical/ical_calendar.h"
#include "app/ical/ical_import.h"
#include "core/core_test_support.h"
#include "core/mark_table.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace tolve {
namespace {

using test::iso_text;
using test::PrintTo;
using test::ymd;
using namespace std::chrono;
using namespace std::string_literals;

std::string fixture(const std::string& name)
{
    std::ifstream file(std::string(TOLVE_ICAL_FIXTURES) + "/" + name + ".ics", std::ios::binary);
    EXPECT_TRUE(file) << "no fixture " << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs a test in the given time zone and puts the process's own back afterwards.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone)
    {
        if (qEnvironmentVariableIsSet("TZ"))
            was_ = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
    }
    ~InTimeZone()
    {
        if (was_)
            qputenv("TZ", *was_);
        else
            qunsetenv("TZ");
        tzset();
    }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

private:
    std::optional<QByteArray> was_;
};

ImportOptions window(Date from, Date to)
{
    ImportOptions options;
    options.from = from;
    options.to = to;
    return options;
}

// "2027-03-10 Trip" for every day, sorted.
std::vector<std::string> days_and_summaries(const IcalReading& reading)
{
    std::vector<std::string> out;
    for (const EventDay& day : reading.days)
        out.push_back(iso_text(day.day) + " " + day.summary);
    std::sort(out.begin(), out.end());
    return out;
}

std::map<std::string, int> skipped_of(const std::vector<IcalReading::Skipped>& skipped)
{
    std::map<std::string, int> out;
    for (const IcalReading::Skipped& s : skipped)
        out[s.why] += s.count;
    return out;
}

constexpr const char* auckland = "Pacific/Auckland";
constexpr const char* los_angeles = "America/Los_Angeles";

struct DaysCase {
    const char* name;
    const char* fixture;
    const char* zone;
    Date from;
    Date to;
    std::vector<std::string> days;  // sorted
    std::map<std::string, int> skipped;
};

class IcalDays : public ::testing::TestWithParam<DaysCase> {};

TEST_P(IcalDays, AreTheLocalDaysOfEveryEvent)
{
    const DaysCase& c = GetParam();
    const InTimeZone zone(c.zone);
    const IcalReading reading = read_ical_days(fixture(c.fixture), window(c.from, c.to));
    ASSERT_TRUE(reading.read) << reading.failure;
    EXPECT_EQ(days_and_summaries(reading), c.days);
    EXPECT_EQ(skipped_of(reading.skipped), c.skipped);
}

const Date year_start = ymd(2027, 1, 1);
const Date year_end = ymd(2027, 12, 31);

INSTANTIATE_TEST_SUITE_P(
    Events, IcalDays,
    ::testing::Values(
        DaysCase{"MultiDayDate",
                 "multi_day_date",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-03-10 Trip", "2027-03-11 Trip", "2027-03-12 Trip"},
                 {}},
        DaysCase{"DateEndIsExclusive",
                 "dtend_exclusive",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-03-10 One day"},
                 {}},
        DaysCase{"DateWithoutEndIsOneDay",
                 "no_dtend",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-04-01 No end"},
                 {}},
        DaysCase{"DateDurationCountsDays",
                 "duration",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-05-01 Three days", "2027-05-02 Three days", "2027-05-03 Three days"},
                 {}},
        DaysCase{"TimedAcrossMidnightAndEndingAtMidnight",
                 "across_midnight",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-06-01 Party", "2027-06-02 Party", "2027-06-10 Ends at midnight"},
                 {}},
        // 06:30 to 09:00 UTC: 22:30 to 01:00 in Los Angeles (UTC-8), 19:30 to 22:00 in Auckland (UTC+13).
        DaysCase{"UtcInLosAngeles",
                 "utc_near_midnight",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-15 Call", "2027-01-16 Call"},
                 {}},
        DaysCase{"UtcInAuckland", "utc_near_midnight", auckland, year_start, year_end, {"2027-01-16 Call"}, {}},
        // 23:30 to 00:30 in Berlin (UTC+1): 14:30 in Los Angeles, 11:30 the next day in Auckland.
        DaysCase{"SystemZoneInLosAngeles",
                 "tzid_system_zone",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-20 Berlin"},
                 {}},
        DaysCase{"SystemZoneInAuckland",
                 "tzid_system_zone",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-21 Berlin"},
                 {}},
        // 02:00 at UTC+5 on 1 March is 21:00 UTC on 28 February.
        DaysCase{"FileZoneInLosAngeles",
                 "tzid_own_zone",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-02-28 Plus five"},
                 {}},
        DaysCase{"FileZoneInAuckland",
                 "tzid_own_zone",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-03-01 Plus five"},
                 {}},
        // A file's zone that names a system zone and holds only the two changes around the
        // series' start, as khal writes it. Mondays 09:15 in Berlin are 08:15 UTC after the
        // next change (31 October), 00:15 in Los Angeles once its winter starts too (7
        // November); the file's piece alone would keep summer time and miss by an hour.
        DaysCase{"PieceOfSystemZone",
                 "tzid_piece_of_zone",
                 los_angeles,
                 ymd(2027, 11, 8),
                 ymd(2027, 11, 22),
                 {"2027-11-08 Morning", "2027-11-15 Morning", "2027-11-22 Morning"},
                 {}},
        // A zone of the file's own rules under a system zone's name keeps its rules: 02:00 at
        // UTC+5 on 1 March is 21:00 UTC on 28 February.
        DaysCase{"OwnRulesUnderSystemName",
                 "tzid_known_name_own_rules",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-02-28 Own rules"},
                 {}},
        // Mondays 23:30 in New York (UTC-5) are Tuesdays in Auckland.
        DaysCase{"ZonedSeriesInLosAngeles",
                 "tzid_weekly",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-04 New York", "2027-01-11 New York"},
                 {}},
        DaysCase{"ZonedSeriesInAuckland",
                 "tzid_weekly",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-05 New York", "2027-01-12 New York"},
                 {}},
        DaysCase{"FloatingInLosAngeles",
                 "floating",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-08-05 Floating", "2027-08-06 Floating"},
                 {}},
        DaysCase{"FloatingInAuckland",
                 "floating",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-08-05 Floating", "2027-08-06 Floating"},
                 {}},
        DaysCase{"WeeklyOnMondaysAndWednesdays",
                 "weekly_byday",
                 auckland,
                 ymd(2027, 3, 1),
                 ymd(2027, 3, 14),
                 {"2027-03-01 Gym", "2027-03-03 Gym", "2027-03-08 Gym", "2027-03-10 Gym"},
                 {}},
        DaysCase{"MonthlyOnTheLastDaySinceLongBefore",
                 "monthly_last_day",
                 los_angeles,
                 year_start,
                 ymd(2027, 5, 15),
                 {"2027-01-31 Rent", "2027-02-28 Rent", "2027-03-31 Rent", "2027-04-30 Rent"},
                 {}},
        // libical's iterator ends in 2582: what the window holds after it is told, not lost.
        DaysCase{"MonthlyPastTheLastYearLibicalReachesIsTold",
                 "monthly_last_day",
                 auckland,
                 ymd(2582, 10, 1),
                 ymd(2583, 2, 28),
                 {"2582-10-31 Rent", "2582-11-30 Rent", "2582-12-31 Rent"},
                 {{"recurring events after the year 2582, where libical stops", 1}}},
        DaysCase{"YearlyOnTheLeapDay",
                 "yearly_leap_day",
                 auckland,
                 ymd(2024, 1, 1),
                 ymd(2033, 12, 31),
                 {"2024-02-29 Leap", "2028-02-29 Leap", "2032-02-29 Leap"},
                 {}},
        DaysCase{"Count",
                 "count",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-05 Course", "2027-01-06 Course", "2027-01-07 Course"},
                 {}},
        // A window to the end of the range is far longer than libical is let search through.
        DaysCase{"CountInTheWidestWindow",
                 "count",
                 los_angeles,
                 year_start,
                 last_supported_date,
                 {"2027-01-05 Course", "2027-01-06 Course", "2027-01-07 Course"},
                 {}},
        DaysCase{"CountOutsideTheWindow",
                 "count",
                 los_angeles,
                 ymd(2027, 1, 6),
                 year_end,
                 {"2027-01-06 Course", "2027-01-07 Course"},
                 {}},
        // 08:00, 16:00, 00:00 and 08:00: one day each, not one a time.
        DaysCase{"SeveralTimesADayIsOneDayEach",
                 "hourly",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-05 Pills", "2027-01-06 Pills"},
                 {}},
        DaysCase{"UntilIsIncluded",
                 "until",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-05 Until", "2027-01-12 Until", "2027-01-19 Until", "2027-01-26 Until"},
                 {}},
        DaysCase{"Exdate",
                 "exdate",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-04 Standup", "2027-01-05 Standup", "2027-01-07 Standup", "2027-01-08 Standup"},
                 {}},
        DaysCase{"Rdate",
                 "rdate",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-04 Extra", "2027-01-07 Extra", "2027-01-11 Extra", "2027-01-20 Extra"},
                 {}},
        DaysCase{"MovedOccurrence",
                 "moved_occurrence",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-01-04 Weekly", "2027-01-13 Moved", "2027-01-18 Weekly"},
                 {}},
        DaysCase{"CancelledOccurrenceAndEvent",
                 "cancelled",
                 auckland,
                 year_start,
                 year_end,
                 {"2027-01-04 Weekly", "2027-01-18 Weekly"},
                 {{"cancelled events and occurrences", 2}}},
        DaysCase{"ToDoAndJournalSkipped",
                 "todo_and_journal",
                 los_angeles,
                 year_start,
                 year_end,
                 {"2027-02-02 Event"},
                 {{"to-dos", 1}, {"journal entries", 1}}},
        DaysCase{"BeforeTheYear100Skipped",
                 "out_of_range",
                 auckland,
                 year_start,
                 year_end,
                 {"100-01-01 First"},
                 {{"events outside the years 100 to 9999", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::string text;
};

class NotIcal : public ::testing::TestWithParam<TextCase> {};

TEST_P(NotIcal, IsNotReadAndSaysWhy)
{
    const IcalReading reading = read_ical_days(GetParam().text, window(year_start, year_end));
    EXPECT_FALSE(reading.read);
    EXPECT_FALSE(reading.failure.empty());
    EXPECT_TRUE(reading.days.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NotIcal,
    ::testing::Values(
        TextCase{"Empty", ""}, TextCase{"PlainText", "Dentist on Monday\n"},
        TextCase{"MarkFile", " \r\nmarked1=20270101 Dentist\r\n"},
        TextCase{"EventWithoutCalendar", "BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270101\r\nEND:VEVENT\r\n"},
        TextCase{"BinaryWithNul", std::string("BEGIN:VCALENDAR\r\n\0\x01\x02\r\nEND:VCALENDAR\r\n"s)}),
    [](const auto& info) { return std::string(info.param.name); });

using Marks = std::vector<std::tuple<DateKey, MarkKind, std::string>>;

Marks marks_of(const MarkTable& table)
{
    Marks out;
    for (int slot = 0; slot < max_marks; ++slot)
        if (table.mark_keys[slot] != no_date_key)
            out.emplace_back(table.mark_keys[slot], table.mark_kinds[slot], table.mark_notes[slot]);
    std::sort(out.begin(), out.end());
    return out;
}

// Marks on the days of 2026, one in every slot from the first.
MarkTable table_of(int count)
{
    MarkTable table;
    for (int slot = 0; slot < count; ++slot) {
        table.mark_keys[slot] = make_date_key(ymd(2026, 1, 1) + days{slot * 3});
        table.mark_kinds[slot] = static_cast<MarkKind>(slot % 3 + 1);
        table.mark_notes[slot] = "note " + std::to_string(slot);
    }
    return table;
}

TEST(IcalImport, AnUnreadableTextAmongOthersChangesNothing)
{
    MarkTable table = table_of(5);
    const MarkTable before = table;
    const ImportOutcome outcome = import_ical(
        table, {fixture("multi_day_date"), "not a calendar", fixture("count")}, window(year_start, year_end));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failed_text, 1);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(table, before);
}

TEST(IcalImport, TakesDaysInDateOrderWhileSlotsLastAndListsTheRest)
{
    MarkTable table = table_of(40);
    const Marks before = marks_of(table);
    const ImportOutcome outcome = import_ical(table, {fixture("limit_150_days")}, window(year_start, year_end));
    ASSERT_TRUE(outcome.ok);

    std::vector<Date> taken;
    for (int i = 0; i < 60; ++i)
        taken.push_back(ymd(2027, 1, 1) + days{i});
    EXPECT_EQ(outcome.report.taken, taken);
    ASSERT_EQ(outcome.report.not_taken.size(), 90u);
    const QString report = import_report_text(outcome);
    qsizetype at = 0;
    for (int i = 0; i < 90; ++i) {
        const Date day = ymd(2027, 3, 2) + days{i};
        EXPECT_EQ(outcome.report.not_taken[static_cast<std::size_t>(i)].day, day);
        EXPECT_EQ(outcome.report.not_taken[static_cast<std::size_t>(i)].summary, "Daily");
        // Listed in the report by date and summary, in date order.
        const qsizetype found = report.indexOf(QString::fromStdString("  " + iso_text(day) + "  Daily\n"), at);
        EXPECT_GE(found, at) << iso_text(day) << " is not listed in order in\n" << report.toStdString();
        at = std::max(at, found);
    }
    EXPECT_TRUE(outcome.report.updated.empty());
    EXPECT_TRUE(outcome.report.already_marked.empty());
    EXPECT_EQ(mark_count(table), max_marks);
    // What a drop's box shows before anything changes.
    EXPECT_EQ(import_summary_text(outcome).toStdString(),
              "Days to take: 60\nDays not taken because the table is full: 90");

    // The 40 marks are as they were, and the new ones are the first 60 days.
    Marks expected = before;
    for (const Date day : taken)
        expected.emplace_back(make_date_key(day), 1, "Daily");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marks_of(table), expected);
}

// Every kind, notes with every character that TEXT escaping and folding must carry, and
// both ends of the calendar's range.
MarkTable full_table()
{
    const std::vector<std::string> notes = {
        "",
        "Dentist, 10:30; room 4",
        "first line\r\nsecond, line; \\ third ",
        "C:\\temp\\ and \\n are not line breaks",
        "Zahnärztin — Café ☕ 😀 naïve",
        "ends with a space ",
        "  two leading spaces\tand a tab\t",
        "three\r\n\r\nbreaks\r\n",
        std::string(199, 'x') + "é",
    };
    MarkTable table;
    table.mark_keys[0] = make_date_key(first_supported_date);
    table.mark_keys[1] = make_date_key(last_supported_date);
    for (int slot = 2; slot < max_marks; ++slot)
        table.mark_keys[slot] = make_date_key(ymd(2019, 8, 1) + days{slot * 11});
    for (int slot = 0; slot < max_marks; ++slot) {
        table.mark_kinds[slot] = static_cast<MarkKind>(slot % 3 + 1);
        table.mark_notes[slot] = notes[static_cast<std::size_t>(slot) % notes.size()];
    }
    return table;
}

TEST(IcalImport, OwnExportComesBackExactlyAndASecondImportChangesNothing)
{
    const MarkTable table = full_table();
    const sys_seconds moment = sys_days{ymd(2027, 1, 4)} + hours{12};
    const std::string text = ical_calendar(table, {moment, moment});

    MarkTable imported;
    const ImportOutcome first = import_ical(imported, {text}, window(year_start, year_end));
    ASSERT_TRUE(first.ok) << first.failure.toStdString();
    EXPECT_EQ(first.report.taken.size(), static_cast<std::size_t>(max_marks));
    EXPECT_TRUE(first.report.cut.empty());
    EXPECT_TRUE(first.skipped.empty());
    EXPECT_EQ(marks_of(imported), marks_of(table));

    const MarkTable after_first = imported;
    const ImportOutcome second = import_ical(imported, {text}, window(year_start, year_end));
    ASSERT_TRUE(second.ok);
    EXPECT_TRUE(second.report.taken.empty());
    EXPECT_TRUE(second.report.updated.empty());
    EXPECT_TRUE(second.report.not_taken.empty());
    EXPECT_EQ(imported, after_first);
}

TEST(IcalImport, ASecondImportOfAnotherCalendarsFileChangesNothing)
{
    MarkTable table;
    const ImportOptions options = window(ymd(2027, 3, 1), ymd(2027, 3, 14));
    const std::vector<std::string> texts = {fixture("weekly_byday"), fixture("moved_occurrence")};
    ASSERT_TRUE(import_ical(table, texts, options).ok);
    const MarkTable after_first = table;
    const ImportOutcome second = import_ical(table, texts, options);
    EXPECT_TRUE(second.report.taken.empty());
    EXPECT_TRUE(second.report.updated.empty());
    EXPECT_EQ(second.report.already_marked.size(), 4u);
    EXPECT_EQ(table, after_first);
}

TEST(IcalImport, ADryRunReportsAndChangesNothing)
{
    MarkTable table = table_of(3);
    const MarkTable before = table;
    ImportOptions options = window(year_start, year_end);
    options.dry_run = true;
    const ImportOutcome outcome = import_ical(table, {fixture("multi_day_date")}, options);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.report.taken, (std::vector<Date>{ymd(2027, 3, 10), ymd(2027, 3, 11), ymd(2027, 3, 12)}));
    EXPECT_EQ(table, before);
}

struct KindCase {
    const char* name;
    std::optional<MarkKind> kind;
    MarkKind work;   // the event in the category "Mark 2"
    MarkKind plain;  // the one without
};

class IcalKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(IcalKind, ComesFromTheOptionElseTheCategoryElseOne)
{
    MarkTable table;
    ImportOptions options = window(year_start, year_end);
    options.kind = GetParam().kind;
    ASSERT_TRUE(import_ical(table, {fixture("categories")}, options).ok);
    EXPECT_EQ(marks_of(table),
              (Marks{{20270301, GetParam().work, "Work"}, {20270302, GetParam().plain, "Plain"}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IcalKind,
                         ::testing::Values(KindCase{"FromTheCategory", std::nullopt, 2, 1},
                                           KindCase{"FromTheOption", MarkKind{3}, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IcalImport, RulesThatNeverMatchOrNeverEndAreBoundedAndCounted)
{
    const InTimeZone zone("UTC");
    const IcalReading reading = read_ical_days(fixture("hostile_rules"), window(year_start, year_end));
    ASSERT_TRUE(reading.read);
    EXPECT_NE(std::find_if(reading.days.begin(), reading.days.end(),
                           [](const EventDay& d) { return d.day == ymd(2027, 3, 1) && d.summary == "Fine"; }),
              reading.days.end())
        << "the ordinary event beside them is lost";
    EXPECT_GT(skipped_of(reading.skipped)["occurrences beyond what one import works out"], 0);
}

TEST(IcalImport, AFileOfTooManyEventsIsReadInPartAndCounted)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolve tests//EN\r\n";
    for (int i = 0; i < 100'050; ++i)
        text += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:e\r\nEND:VEVENT\r\n";
    text += "END:VCALENDAR\r\n";
    const IcalReading reading = read_ical_days(text, window(year_start, year_end));
    ASSERT_TRUE(reading.read);
    EXPECT_EQ(reading.days.size(), 100'000u);
    EXPECT_EQ(skipped_of(reading.skipped),
              (std::map<std::string, int>{{"events beyond the 100000 one import reads", 50}}));
}

TEST(IcalImport, TheReportShowsNoControlCharacterOfTheFile)
{
    MarkTable table = table_of(max_marks);
    const ImportOutcome outcome = import_ical(table, {fixture("escape_in_summary")}, window(year_start, year_end));
    ASSERT_EQ(outcome.report.not_taken.size(), 1u);
    const QString report = import_report_text(outcome);
    EXPECT_TRUE(report.contains(QStringLiteral("  2027-03-01  Red [31mtext\n"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QChar(0x1B)));
    EXPECT_FALSE(report.contains(QChar(0x07)));
}

TEST(IcalImport, DefaultWindowIsTodayToAYearAhead)
{
    EXPECT_EQ(default_import_options(ymd(2027, 1, 4)).to, ymd(2028, 1, 4));
    EXPECT_EQ(default_import_options(ymd(2028, 2, 29)).to, ymd(2029, 2, 28));
    EXPECT_EQ(default_import_options(ymd(9999, 6, 1)).to, last_supported_date);
}

}  // namespace
}  // namespace tolve
