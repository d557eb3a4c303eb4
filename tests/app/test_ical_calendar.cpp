// SPDX-License-Identifier: GPL-3.0-or-later
// The marks as an iCalendar file: escaping of text values, folding of long lines, and the
// events a table gives.

#include "app/ical/ical_calendar.h"
#include "core/core_test_support.h"
#include "core/mark_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolve {
namespace {

using test::PrintTo;
using namespace std::chrono;

struct TextCase {
    const char* name;
    const char* text;
    const char* escaped;
};

class IcalText : public ::testing::TestWithParam<TextCase> {};

TEST_P(IcalText, EscapesWhatTextValuesReserve)
{
    EXPECT_EQ(ical_text(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, IcalText,
    ::testing::Values(TextCase{"Plain", "Dentist 10:30", "Dentist 10:30"},
                      TextCase{"Comma", "Milk, eggs", "Milk\\, eggs"}, TextCase{"Semicolon", "a;b", "a\\;b"},
                      TextCase{"Backslash", "C:\\temp\\", "C:\\\\temp\\\\"},
                      TextCase{"LineFeed", "one\ntwo", "one\\ntwo"},
                      TextCase{"CrLfIsOneBreak", "one\r\ntwo", "one\\ntwo"},
                      TextCase{"LoneCr", "one\rtwo", "one\\ntwo"}, TextCase{"TwoBreaks", "a\n\nb", "a\\n\\nb"},
                      TextCase{"AlreadyEscapedLooking", "\\n", "\\\\n"}, TextCase{"TabKept", "a\tb", "a\tb"},
                      TextCase{"ControlsLeftOut",
                               "a\x01\x1b\x7f"
                               "b",
                               "ab"},
                      TextCase{"NonAscii", "Zahnärzt\xE2\x80\x94in \xF0\x9F\x98\x80",
                               "Zahnärzt\xE2\x80\x94in \xF0\x9F\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> physical_lines(const std::string& folded)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(folded.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool starts_inside_utf8(const std::string& piece)
{
    return !piece.empty() && (static_cast<unsigned char>(piece.front()) & 0xC0) == 0x80;
}

struct FoldCase {
    const char* name;
    std::string line;
    std::size_t lines;  // physical lines after folding
};

class IcalFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(IcalFold, ShortLinesOfWholeCharactersThatUnfoldToTheLine)
{
    const std::string folded = ical_folded_line(GetParam().line);
    const std::vector<std::string> lines = physical_lines(folded);
    ASSERT_EQ(lines.size(), GetParam().lines) << folded;
    std::string unfolded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 75u) << "line " << i;
        if (i == 0) {
            unfolded = lines[i];
            continue;
        }
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i][0], ' ') << "line " << i;
        const std::string piece = lines[i].substr(1);
        EXPECT_FALSE(starts_inside_utf8(piece)) << "line " << i << " starts inside a character";
        unfolded += piece;
    }
    EXPECT_EQ(unfolded, GetParam().line);
}

std::string repeat(const std::string& unit, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IcalFold,
    ::testing::Values(FoldCase{"Short", "SUMMARY:Dentist", 1}, FoldCase{"Exactly75", std::string(75, 'x'), 1},
                      FoldCase{"Of76", std::string(76, 'x'), 2},
                      // 75 + 74 + 74 octets
                      FoldCase{"Of223", std::string(223, 'x'), 3}, FoldCase{"Of224", std::string(224, 'x'), 4},
                      // A two-byte character on octets 75 and 76 moves to the next line.
                      FoldCase{"TwoByteAcrossTheEdge", std::string(74, 'x') + "\xC3\xA4" + "yz", 2},
                      FoldCase{"ThreeByteAcrossTheEdge", std::string(73, 'x') + "\xE2\x80\x94" + "z", 2},
                      FoldCase{"FourByteAcrossTheEdge", std::string(72, 'x') + "\xF0\x9F\x98\x80" + "z", 2},
                      FoldCase{"FourByteRightAtTheEdge", std::string(71, 'x') + "\xF0\x9F\x98\x80" + "z", 2},
                      FoldCase{"ManyTwoByte", "DESCRIPTION:" + repeat("\xC3\xA4", 100), 3},
                      FoldCase{"ManyFourByte", repeat("\xF0\x9F\x98\x80", 60), 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IcalFoldBroken, ARunOfStrayContinuationBytesIsStillCutToLength)
{
    const std::string line = std::string(70, 'x') + std::string(20, '\x80');
    const std::vector<std::string> lines = physical_lines(ical_folded_line(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 75u);
    EXPECT_EQ(lines[0] + lines[1].substr(1), line);
}

const sys_seconds stamp = sys_days{2026y / December / 24} + hours{8} + minutes{5} + seconds{9};
// The mark file was last written a week before.
const sys_seconds modified = sys_days{2026y / December / 17} + hours{19} + minutes{30};
const MarksVersion version{stamp, modified};

void add(MarkTable& table, int slot, DateKey key, MarkKind kind, std::string note)
{
    table.mark_keys[slot] = key;
    table.mark_kinds[slot] = kind;
    table.mark_notes[slot] = std::move(note);
}

TEST(IcalCalendar, AnEmptyTableIsACalendarWithoutEvents)
{
    EXPECT_EQ(ical_calendar(MarkTable{}, version), "BEGIN:VCALENDAR\r\n"
                                                   "VERSION:2.0\r\n"
                                                   "PRODID:-//Tolve//Tolve marked days//EN\r\n"
                                                   "CALSCALE:GREGORIAN\r\n"
                                                   "END:VCALENDAR\r\n");
}

TEST(IcalCalendar, AMarkWithANoteIsAnAllDayEvent)
{
    MarkTable table;
    add(table, 0, 20190815, 2, "Dentist, 10:30\nbring the card");
    const std::string calendar = ical_calendar(table, version);
    EXPECT_NE(calendar.find("BEGIN:VEVENT\r\n"
                            "UID:tolve-mark-20190815\r\n"
                            "DTSTAMP:20261224T080509Z\r\n"
                            "LAST-MODIFIED:20261217T193000Z\r\n"
                            "SEQUENCE:219699000\r\n"
                            "DTSTART;VALUE=DATE:20190815\r\n"
                            "DTEND;VALUE=DATE:20190816\r\n"
                            "SUMMARY:Dentist\\, 10:30\r\n"
                            "CATEGORIES:Mark 2\r\n"
                            "DESCRIPTION:Dentist\\, 10:30\\nbring the card\r\n"
                            "TRANSP:TRANSPARENT\r\n"
                            "END:VEVENT\r\n"),
              std::string::npos)
        << calendar;
}

// A client keeps the version of an event with the highest SEQUENCE, so every later save of
// the mark file must give a higher one, for as long as an iCalendar integer can say it.
struct SequenceCase {
    const char* name;
    sys_seconds modified;
    int sequence;
};

class IcalSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(IcalSequence, GrowsWithTheMarkFilesTime)
{
    EXPECT_EQ(ical_sequence(GetParam().modified), GetParam().sequence);
    MarkTable table;
    add(table, 0, 20190815, 1, "");
    EXPECT_NE(ical_calendar(table, {stamp, GetParam().modified})
                  .find("\r\nSEQUENCE:" + std::to_string(GetParam().sequence) + "\r\n"),
              std::string::npos);
}

constexpr sys_days start_of_2020 = 2020y / January / 1;

INSTANTIATE_TEST_SUITE_P(
    Times, IcalSequence,
    ::testing::Values(SequenceCase{"Before2020", sys_days{2019y / December / 31}, 0},
                      SequenceCase{"StartOf2020", start_of_2020, 0},
                      SequenceCase{"ASecondLater", start_of_2020 + seconds{1}, 1},
                      SequenceCase{"ADayLater", start_of_2020 + days{1}, 86400},
                      SequenceCase{"TheLastSecondThatFits", start_of_2020 + seconds{2147483647}, 2147483647},
                      SequenceCase{"LaterStaysAtTheLargest", start_of_2020 + seconds{2147483648LL}, 2147483647},
                      SequenceCase{"FarAhead", sys_days{9999y / December / 31}, 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IcalCalendar, ALaterSaveGivesEveryEventAHigherSequenceAndItsTime)
{
    MarkTable table;
    add(table, 0, 20190815, 1, "Dentist");
    add(table, 1, 20190816, 2, "");
    const std::string first = ical_calendar(table, {stamp, modified});
    const std::string second = ical_calendar(table, {stamp + hours{1}, modified + minutes{2}});
    for (const char* line : {"SEQUENCE:219699000\r\n", "LAST-MODIFIED:20261217T193000Z\r\n"}) {
        const std::size_t one = first.find(line);
        ASSERT_NE(one, std::string::npos) << first;
        EXPECT_NE(first.find(line, one + 1), std::string::npos) << "not on every event: " << line;
    }
    EXPECT_EQ(second.find("SEQUENCE:219699000"), std::string::npos) << second;
    EXPECT_NE(second.find("SEQUENCE:219699120\r\n"), std::string::npos) << second;
    EXPECT_NE(second.find("LAST-MODIFIED:20261217T193200Z\r\n"), std::string::npos) << second;
}

struct EventCase {
    const char* name;
    DateKey key;
    MarkKind kind;
    const char* note;
    std::vector<std::string> lines;  // each must be in the event
    std::vector<std::string> absent;
};

class IcalEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(IcalEvent, Lines)
{
    MarkTable table;
    add(table, 0, GetParam().key, GetParam().kind, GetParam().note);
    const std::string calendar = ical_calendar(table, version);
    for (const std::string& line : GetParam().lines)
        EXPECT_NE(calendar.find("\r\n" + line + "\r\n"), std::string::npos) << line << " in\n" << calendar;
    for (const std::string& line : GetParam().absent)
        EXPECT_EQ(calendar.find("\r\n" + line), std::string::npos) << line << " in\n" << calendar;
}

INSTANTIATE_TEST_SUITE_P(
    Marks, IcalEvent,
    ::testing::Values(
        EventCase{"NoNoteIsNamedForItsKind",
                  20190801,
                  1,
                  "",
                  {"SUMMARY:Mark 1", "CATEGORIES:Mark 1"},
                  {"DESCRIPTION"}},
        EventCase{"BlankLinesBeforeTheTitle",
                  20190801,
                  3,
                  "\n  \n  Party  \nat eight",
                  {"SUMMARY:Party", "CATEGORIES:Mark 3", "DESCRIPTION:\\n  \\n  Party  \\nat eight"},
                  {}},
        EventCase{"OnlySpacesIsNamedForItsKind", 20190801, 2, "   ", {"SUMMARY:Mark 2"}, {}},
        EventCase{"YearOneHundred",
                  1000101,
                  1,
                  "",
                  {"DTSTART;VALUE=DATE:01000101", "DTEND;VALUE=DATE:01000102", "UID:tolve-mark-01000101"},
                  {}},
        // libical's own dates end with the year 3000.
        EventCase{"AfterTheYear3000",
                  50000615,
                  1,
                  "",
                  {"DTSTART;VALUE=DATE:50000615", "DTEND;VALUE=DATE:50000616", "UID:tolve-mark-50000615"},
                  {}},
        EventCase{"EndOfAYear", 20191231, 1, "", {"DTSTART;VALUE=DATE:20191231", "DTEND;VALUE=DATE:20200101"}, {}},
        EventCase{"LeapDay", 20200229, 1, "", {"DTEND;VALUE=DATE:20200301"}, {}},
        // The next day would be in the year 10000, which a date value cannot hold.
        EventCase{"LastDayOfTheRange",
                  99991231,
                  1,
                  "",
                  {"DTSTART;VALUE=DATE:99991231", "DURATION:P1D"},
                  {"DTEND"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IcalCalendar, EventsComeInDateOrderAndKeysThatAreNoDayAreLeftOut)
{
    MarkTable table;
    add(table, 0, 20190815, 1, "");
    add(table, 1, 20190230, 1, "");  // 30 February: no day to write
    add(table, 2, 10000101, 1, "");
    add(table, 3, 20190105, 1, "");
    const std::string calendar = ical_calendar(table, version);
    const std::size_t first = calendar.find("DTSTART;VALUE=DATE:10000101");
    const std::size_t second = calendar.find("DTSTART;VALUE=DATE:20190105");
    const std::size_t third = calendar.find("DTSTART;VALUE=DATE:20190815");
    ASSERT_NE(third, std::string::npos) << calendar;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(calendar.find("20190230"), std::string::npos) << calendar;
}

TEST(IcalCalendar, EveryLineIsFoldedAndEndsInCrLf)
{
    MarkTable table;
    add(table, 0, 20190815, 1, repeat("Zahnarzt, \xC3\xA4\xC3\xB6; ", 20));
    const std::string calendar = ical_calendar(table, version);
    std::size_t lf = 0;
    std::size_t previous = 0;
    while ((lf = calendar.find('\n', previous)) != std::string::npos) {
        ASSERT_GT(lf, 0u);
        EXPECT_EQ(calendar[lf - 1], '\r');
        EXPECT_LE(lf - 1 - previous, 75u);
        previous = lf + 1;
    }
    EXPECT_EQ(previous, calendar.size());
    EXPECT_NE(calendar.find("\r\n "), std::string::npos) << "the long note was not folded";
}

}  // namespace
}  // namespace tolve
