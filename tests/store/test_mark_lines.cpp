// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file's text: what the lenient reader takes from hand-made and foreign files, what
// the writer puts down, and that every table the calendar can hold comes back unchanged.

#include "store/mark_lines.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace tolve {
namespace {

using test::case_name;
using test::Mark;
using test::marks_of;
using test::PrintTo;
using test::table_of;

// Feeds literal texts to the mark file reader and literal tables to the writer, and compares each
// result with an expectation spelled out in a case table. The reading half goes from the number in
// the key field, to the key, to whole texts, to the tally of lines that would not be written back
// unchanged. Seeded random tables then go through the writer and back through the reader, so the
// two must agree with each other as well as with the cases. Everything happens in memory. This
// helper starts from an empty table and drops the reader's tally, so tests that need the tally
// call the reader themselves.
std::vector<Mark> read_marks(std::string_view text, bool ended_early = false)
{
    MarkTable table;
    read_mark_file_text(text, table, ended_early);
    return marks_of(table);
}

// --- the lenient number reading of the key field

struct NumberCase {
    const char* name;
    // A string of whole code points, so a case such as the full-width digits is one element per
    // character and not a run of bytes.
    std::u32string text;
    double value;
};

class LenientNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LenientNumber, ReadsTheNumberTheTextBeginsWith)
{
    const double got = lenient_number(GetParam().text);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, and by that measure the largest
    // finite double counts as equal to infinity. Infinity therefore has a check of its own, which
    // also demands the positive sign.
    if (std::isinf(GetParam().value))
        EXPECT_TRUE(std::isinf(got) && got > 0) << got;
    else
        EXPECT_DOUBLE_EQ(got, GetParam().value);
}

constexpr double infinite = std::numeric_limits<double>::infinity();

// Text without a number gives 0 and not an error, and anything after the longest readable
// beginning is ignored: "1.2.3" stops at the second point and gives 1.2, "1e+x" falls back to 1
// because its exponent has no digits. Blanks may stand between any two characters, even after the
// sign, but a second sign spoils the number.
INSTANTIATE_TEST_SUITE_P(
    Texts, LenientNumber,
    ::testing::Values(
        NumberCase{"EightDigits", U"20190801", 20190801}, NumberCase{"LeadingZeros", U"01230405", 1230405},
        NumberCase{"SpacesAnywhere", U" 2019 08 01", 20190801},
        NumberCase{"TabsAndLineFeedsAnywhere", U"\t12\n3", 123}, NumberCase{"Minus", U"-5", -5},
        NumberCase{"Plus", U"+5", 5}, NumberCase{"SpaceAfterTheSign", U"- 5", -5},
        NumberCase{"TwoSignsAreNoNumber", U"--5", 0}, NumberCase{"DecimalFraction", U"1.5", 1.5},
        NumberCase{"FractionAlone", U".5", 0.5}, NumberCase{"PointAtTheEnd", U"5.", 5},
        NumberCase{"PointAlone", U".", 0}, NumberCase{"SecondPointEnds", U"1.2.3", 1.2},
        NumberCase{"Exponent", U"1e3", 1000}, NumberCase{"CapitalExponent", U"1E3", 1000},
        NumberCase{"SignedExponent", U"1e+3", 1000}, NumberCase{"NegativeExponent", U"1e-3", 0.001},
        NumberCase{"SpacedExponent", U"1 e 3", 1000}, NumberCase{"ExponentWithoutDigits", U"1e", 1},
        NumberCase{"ExponentSignWithoutDigits", U"1e+x", 1}, NumberCase{"SecondExponentEnds", U"1e3e4", 1000},
        NumberCase{"StopsAtALetter", U"12ab34", 12}, NumberCase{"StopsAtNonAscii", U"12\u00e934", 12},
        NumberCase{"FullWidthDigitsAreNoDigits", U"\uff11\uff12", 0}, NumberCase{"LettersFirst", U"abc", 0},
        NumberCase{"Empty", U"", 0}, NumberCase{"TooLarge", U"9e999999", infinite},
        NumberCase{"TooSmall", U"1e-99999", 0}),
    case_name<::testing::TestParamInfo<NumberCase>>);

struct KeyCase {
    const char* name;
    std::u32string text;
    // No value means that the number does not fit, which is not the same as the 0 that text
    // without a number gives.
    std::optional<std::int32_t> key;
};

class LenientKey : public ::testing::TestWithParam<KeyCase> {};

// Rounding goes towards minus infinity, not towards zero, so -0.5 becomes -1. The range has to be
// tested while the number is still a double, since C++ leaves the conversion of an out-of-range
// double to an integer undefined; infinity is refused by the same rule.
TEST_P(LenientKey, RoundsDownAndRefusesWhatDoesNotFit32Bits)
{
    EXPECT_EQ(lenient_key(GetParam().text), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientKey,
    ::testing::Values(KeyCase{"Whole", U"20190801", 20190801}, KeyCase{"FractionDropped", U"2019080.9", 2019080},
                      KeyCase{"NegativeRoundsDown", U"-0.5", -1},
                      KeyCase{"Largest", U"2147483647", std::numeric_limits<std::int32_t>::max()},
                      KeyCase{"OnePastLargest", U"2147483648", std::nullopt},
                      KeyCase{"Smallest", U"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      KeyCase{"OneBeforeSmallest", U"-2147483649", std::nullopt},
                      KeyCase{"ExponentTooLarge", U"1e10", std::nullopt},
                      KeyCase{"Infinite", U"9e999999", std::nullopt}, KeyCase{"NoNumber", U"x", 0}),
    case_name<::testing::TestParamInfo<KeyCase>>);

// --- reading

struct ReadCase {
    const char* name;
    // A std::string and not a char pointer, because some cases hold a NUL byte and give their
    // length explicitly.
    std::string text;
    // Notes are expected in UTF-8 whatever encoding the line came in.
    std::vector<Mark> marks;
};

class ReadMarkFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadMarkFile, TakesTheAcceptableLinesInFileOrder)
{
    EXPECT_EQ(read_marks(GetParam().text), GetParam().marks);
}

// The places in a line are fixed: 8 for the head, 8 for the key, one separator, then the note. In
// "marked1=1230405.7 note" the key field is "1230405.", the 7 falls on the separator's place and
// is lost, and the note is " note". A backslash as separator switches escapes on; with any other
// separator the backslashes in the note are plain text. "2019o801" reads as 2019, which is no real
// day, so the line is skipped. When a day comes twice, the first line wins.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadMarkFile,
    ::testing::Values(
        ReadCase{"EmptyFile", "", {}}, ReadCase{"HeaderAlone", " \r\n", {}},
        ReadCase{"Dentist", " \r\nmarked2=20190815 Dentist 10:30\r\n", {{20190815, 2, "Dentist 10:30"}}},
        ReadCase{"CapitalHeadWithSpacesAround",
                 "   MARKED3=20200229 Leap day   \r\n",
                 {{20200229, 3, "Leap day"}}},
        ReadCase{"MixedCaseHead", "MaRkEd1=20190801 a\r\n", {{20190801, 1, "a"}}},
        ReadCase{"KindFourSkipped", "marked4=20200101 x\r\n", {}},
        ReadCase{"KindZeroSkipped", "marked0=20200101 x\r\n", {}},
        ReadCase{"OtherHeadSkipped", "markedX=20200101 x\r\nnotes1=20200101 x\r\n", {}},
        ReadCase{"KeyZeroSkipped", "marked1=00000000 x\r\n", {}},
        ReadCase{"NegativeKeySkipped", "marked1=-2019080 x\r\n", {}},
        ReadCase{"FifteenCharactersSkipped", "marked1=2019080\r\n", {}},
        ReadCase{"FifteenAfterTrimmingSkipped", "  marked1=1230405  \r\n", {}},
        ReadCase{"SixteenCharactersGiveAnEmptyNote", "marked1=20190801\r\n", {{20190801, 1, ""}}},
        ReadCase{"TrailingSpaceTrimmedToSixteen", "marked1=20190801 \r\n", {{20190801, 1, ""}}},
        ReadCase{"SeventeenCharactersGiveAnEmptyNote", "marked1=20190801x\r\n", {{20190801, 1, ""}}},
        ReadCase{"AnyCharacterBeforeTheNote",
                 "marked2=20190815xDentist\r\nmarked3=20190816\tGym\r\n",
                 {{20190815, 2, "Dentist"}, {20190816, 3, "Gym"}}},
        ReadCase{"NoteKeepsInnerAndLeadingSpaces", "marked1=20190801   a  b\r\n", {{20190801, 1, "  a  b"}}},
        ReadCase{"TabsAreNotTrimmed", "\tmarked1=20190801 a\r\nmarked2=20190802 b\t\r\n", {{20190802, 2, "b\t"}}},
        ReadCase{"LastLineWithoutLineEnd", " \r\nmarked1=20190801 a", {{20190801, 1, "a"}}},
        ReadCase{"BareLineFeedsAndCarriageReturns",
                 " \nmarked1=20190801 a\nmarked2=20190802 b\rmarked3=20190803 c",
                 {{20190801, 1, "a"}, {20190802, 2, "b"}, {20190803, 3, "c"}}},
        ReadCase{"EmptyLinesBetween", " \r\n\r\n\r\nmarked1=20190801 a\r\n\r\n", {{20190801, 1, "a"}}},
        ReadCase{"YearOfSevenDigitsWithLeadingZero", "marked1=01230405 x\r\n", {{1230405, 1, "x"}}},
        ReadCase{"SpaceInsideTheKeyField", "marked1= 1230405 x\r\n", {{1230405, 1, "x"}}},
        ReadCase{"TabInsideTheKeyField", "marked1=\t1230405 x\r\n", {{1230405, 1, "x"}}},
        ReadCase{"PlusInTheKeyField", "marked1=+1230405 x\r\n", {{1230405, 1, "x"}}},
        ReadCase{"DecimalPointInTheKeyField", "marked1=1230405.7 note\r\n", {{1230405, 1, " note"}}},
        ReadCase{"ExponentInTheKeyField", "marked1=123041e1 x\r\n", {{1230410, 1, "x"}}},
        ReadCase{"KeyTooLargeIsSkippedAndReadingGoesOn",
                 "marked1=9e999999 x\r\nmarked1=1e10     x\r\nmarked2=20190801 y\r\n",
                 {{20190801, 2, "y"}}},
        ReadCase{"MonthThirteenSkipped", "marked1=20191301 x\r\nmarked1=20190801 y\r\n", {{20190801, 1, "y"}}},
        ReadCase{"ThirtiethOfFebruarySkipped", "marked1=20190230 x\r\n", {}},
        ReadCase{"NonLeapTwentyNinthSkipped", "marked1=21000229 x\r\n", {}},
        ReadCase{"YearBeforeOneHundredSkipped", "marked1=00991231 x\r\n", {}},
        ReadCase{"KeyReadBeforeSkipped",
                 "marked1=20190801 first\r\nmarked3=20190801 again\r\nmarked2=20190802 next\r\n",
                 {{20190801, 1, "first"}, {20190802, 2, "next"}}},
        ReadCase{"LetterInTheKeyField", "marked1=2019o801 x\r\n", {}},
        ReadCase{"EscapedLineBreaks",
                 "marked1=20190801\\Line one\\r\\nLine two\\s\r\n",
                 {{20190801, 1, "Line one\r\nLine two "}}},
        ReadCase{"EscapedBackslash", "marked1=20190801\\a\\\\nb\r\n", {{20190801, 1, "a\\nb"}}},
        ReadCase{"UnknownEscapeKept", "marked1=20190801\\C:\\temp\\\r\n", {{20190801, 1, "C:\\temp\\"}}},
        ReadCase{"PlainNoteKeepsBackslashes", "marked1=20190801 C:\\new\\r\r\n", {{20190801, 1, "C:\\new\\r"}}},
        ReadCase{"Utf8",
                 "marked1=20190801 Caf\xC3\xA9 \xE2\x82\xAC\r\n",
                 {{20190801, 1, "Caf\xC3\xA9 \xE2\x82\xAC"}}},
        ReadCase{"Utf8ByteOrderMark", "\xEF\xBB\xBFmarked1=20190801 a\r\n", {{20190801, 1, "a"}}},
        ReadCase{"Windows1252",
                 "marked1=20190801 Caf\xE9 \x80 \x93x\x94\r\n",
                 {{20190801, 1, "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"}}},
        ReadCase{"EachLineDecodedOnItsOwn",
                 "marked1=20190801 Caf\xC3\xA9 \xE2\x82\xAC"
                 "5\r\nmarked2=20190802 \xE9\r\n",
                 {{20190801, 1,
                   "Caf\xC3\xA9 \xE2\x82\xAC"
                   "5"},
                  {20190802, 2, "\xC3\xA9"}}},
        ReadCase{"ByteOrderMarkInAFileWithAWindows1252Line",
                 "\xEF\xBB\xBFmarked1=20190801 a\r\nmarked2=20190802 \xE9\r\n",
                 {{20190801, 1, "a"}, {20190802, 2, "\xC3\xA9"}}},
        ReadCase{"NulInANoteIsKept",
                 std::string("marked1=20190801 a\0b\r\n", 21),
                 {{20190801, 1, std::string("a\0b", 3)}}},
        ReadCase{"NulInTheKeyFieldEndsTheNumber",
                 std::string("marked1=2019\0"
                             "801 x\r\n",
                             20),
                 {}},
        ReadCase{"PlacesCountCharactersNotBytes", "marked1=20190801\xC3\xA9Note\r\n", {{20190801, 1, "Note"}}},
        ReadCase{"OverlongUtf8IsNotUtf8", "marked1=20190801 \xC0\xAF\r\n", {{20190801, 1, "\xC3\x80\xC2\xAF"}}}),
    case_name<::testing::TestParamInfo<ReadCase>>);

std::string numbered_lines(int count, int first_day_offset = 0)
{
    std::string text = " \r\n";
    for (int i = 0; i < count; ++i) {
        // Counts days in months of 28, so every date exists whatever the month. With i = 30 and no
        // offset, 30 / 28 = 1 and 30 % 28 = 2 give 3 February. The month stays valid up to day
        // index 335.
        const int day = i + first_day_offset;
        text += "marked" + std::to_string(1 + i % 3) + "=" +
                std::to_string(make_date_key(2019, 1 + day / 28, 1 + day % 28)) + " note " + std::to_string(i) +
                "\r\n";
    }
    return text;
}

// Checking the first and last note as well as the size shows that the lines past the hundredth are
// dropped and do not push out earlier ones.
TEST(ReadMarkFileLimits, OfOneHundredAndTwentyLinesTheFirstHundredLoad)
{
    const std::vector<Mark> marks = read_marks(numbered_lines(120));
    ASSERT_EQ(marks.size(), 100u);
    EXPECT_EQ(marks.front().note, "note 0");
    EXPECT_EQ(marks.back().note, "note 99");
}

TEST(ReadMarkFileLimits, SkippedLinesTakeNoSlotAndReadingGoesOnPastTheHundredth)
{
    // 100 good lines with bad ones between them: all 100 good ones load, in order.
    std::string text = " \r\n";
    for (int i = 0; i < 100; ++i) {
        // The good lines run from 1 January to 16 April 2020 without repeating a day, so none of
        // them is lost as a repeat.
        text += "marked1=" + std::to_string(make_date_key(2020, 1 + i / 28, 1 + i % 28)) + " n\r\n";
        // Three lines that fail for different reasons: an unknown kind, a key of zero, and a line
        // too short to hold a key.
        text += "marked4=20200101 bad\r\nmarked1=00000000 bad\r\nshort\r\n";
    }
    // A valid mark on a day not used before, so only the full table can keep it out.
    text += "marked1=20300101 the hundred and first\r\n";
    MarkTable table;
    const MarkFileReading reading = read_mark_file_text(text, table);
    EXPECT_EQ(reading.accepted, 100);
    // Every line counts here, taken or not: the header, 100 rounds of one good and three bad
    // lines, and the extra mark at the end.
    EXPECT_EQ(reading.lines, 1 + 400 + 1);
    EXPECT_EQ(mark_count(table), 100);
    EXPECT_EQ(invariant_violation(table), "");
    // The last slot holds the hundredth good line: for i = 99, 99 / 28 = 3 gives April and 99 % 28
    // = 15 gives the 16th.
    EXPECT_EQ(table.mark_keys[99], make_date_key(2020, 4, 16));
}

// --- what the reader skips or changes, which a start keeps aside

struct ChangeCase {
    const char* name;
    std::string text;
    std::vector<std::pair<LineChange, int>> changes;  // the lines that are not written back
};

class ReadMarkFileChanges : public ::testing::TestWithParam<ChangeCase> {};

// The reader's tally has one counter for each kind of change. The whole array is compared, so a
// line counted under the wrong kind fails the test even when the total is right.
TEST_P(ReadMarkFileChanges, CountsEveryLineThatWillNotBeWrittenBackAsItWas)
{
    MarkTable table;
    const MarkFileReading reading = read_mark_file_text(GetParam().text, table);
    // Starts at zero throughout, so a kind that the case does not list must not be counted at all.
    std::array<int, line_change_kinds> expected{};
    for (const auto& [change, count] : GetParam().changes)
        expected[static_cast<std::size_t>(change)] = count;
    EXPECT_EQ(reading.changed, expected);
    // A reading is lossless exactly when no line is listed as changed, which ties the summary to
    // the counters.
    EXPECT_EQ(reading.lossless(), GetParam().changes.empty());
}

std::string many_marks(int count)
{
    std::string text = " \r\n";
    // Days follow each other from 1 January 2020 in months of 28, so 100 marks end on 16 April,
    // the day that one of the cases below repeats. Counts above 336 would run past December.
    for (int i = 0; i < count; ++i)
        text += "marked1=" + std::to_string(make_date_key(2020, 1 + i / 28, 1 + i % 28)) + " n\r\n";
    return text;
}

// A line counts as changed when its mark is dropped or when writing it would give different text;
// blank lines, a byte order mark, spaces at the ends and other line ends carry nothing and do not
// count. A line's own fault comes before the full table: after 100 marks, a second 20200416 is a
// repeated day, not a mark past the hundredth. A leading tab is not trimmed, so such a line is no
// mark. Encoding is judged line by line, so only the second line of the Windows-1252 case counts.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadMarkFileChanges,
    ::testing::Values(
        ChangeCase{"WrittenByTheCalendar", " \r\nmarked2=20190815 Dentist 10:30\r\nmarked1=20190801 \r\n", {}},
        ChangeCase{"EmptyFile", "", {}},
        ChangeCase{"WhatCarriesNothing", "\xEF\xBB\xBF\n\n  marked1=20190801 a  \rmarked2=20190802\n   \r\n", {}},
        ChangeCase{"SevenDigitYearWithItsLeadingZero", "marked1=01230405 x\r\n", {}},
        ChangeCase{"EscapedNoteAsTheWriterWritesIt", "marked1=20190801\\a\\r\\nb\\s\r\n", {}},
        ChangeCase{"NulInANote", std::string("marked1=20190801 a\0b\r\n", 21), {}},
        ChangeCase{"HundredAndFiftyMarks", many_marks(150), {{LineChange::past_hundredth, 50}}},
        ChangeCase{"RepeatedDay", "marked1=20190801 a\r\nmarked2=20190801 b\r\n", {{LineChange::repeated_day, 1}}},
        ChangeCase{"RepeatOfTheHundredthDayIsARepeat",
                   many_marks(100) + "marked2=20200416 again\r\n",
                   {{LineChange::repeated_day, 1}}},
        ChangeCase{"NoRealDay",
                   "marked1=20191301 a\r\nmarked1=00000000 b\r\nmarked1=00991231 c\r\n",
                   {{LineChange::no_real_day, 3}}},
        ChangeCase{"KeyThatDoesNotFit",
                   "marked1=9e999999 x\r\nmarked1=1e10     x\r\n",
                   {{LineChange::key_too_large, 2}}},
        ChangeCase{"UnknownKind", "marked4=20200101 x\r\nMARKED0=20200101 x\r\n", {{LineChange::unknown_kind, 2}}},
        ChangeCase{"NotMarks",
                   "[Tolve]\r\nshort\r\nmarked1=2019080\r\n\tmarked1=20190801 a\r\n",
                   {{LineChange::not_a_mark, 4}}},
        ChangeCase{"NulBytesAlone", std::string("\0\0\0\r\n", 5), {{LineChange::not_a_mark, 1}}},
        ChangeCase{"Windows1252Line",
                   "marked1=20190801 Caf\xC3\xA9\r\nmarked2=20190802 Caf\xE9\r\n",
                   {{LineChange::windows1252, 1}}},
        ChangeCase{"CapitalHead", "MARKED3=20200229 Leap day\r\n", {{LineChange::rewritten, 1}}},
        ChangeCase{"CharacterInPlaceOfTheSpace",
                   "marked1=20190801x\r\nmarked2=20190802-b\r\n",
                   {{LineChange::rewritten, 2}}},
        ChangeCase{"KeyOfSevenDigitsWithoutItsZero", "marked1=1230405 x\r\n", {{LineChange::rewritten, 1}}},
        ChangeCase{"EscapedFormNotNeeded", "marked1=20190801\\plain\r\n", {{LineChange::rewritten, 1}}},
        ChangeCase{"OneOfEach",
                   many_marks(100) + "marked1=20200101 again\r\nx\r\nmarked1=20301301 y\r\n",
                   {{LineChange::repeated_day, 1}, {LineChange::not_a_mark, 1}, {LineChange::no_real_day, 1}}}),
    case_name<::testing::TestParamInfo<ChangeCase>>);

// The same text is read twice, and only the flag differs. A last line without a line end is normal
// in a hand-made file and is taken, but after a reading that broke off it may be half a note, and
// keeping it would pass off the fragment as the user's text.
TEST(ReadMarkFileFailure, AnUnfinishedLastLineIsLeftOutWhenReadingStoppedEarly)
{
    const std::string text = " \r\nmarked1=20190801 whole\r\nmarked2=20190802 cut off her";
    EXPECT_EQ(read_marks(text, true), (std::vector<Mark>{{20190801, 1, "whole"}}));
    EXPECT_EQ(read_marks(text, false).size(), 2u);
}

// Plain ASCII counts as UTF-8. Being built like a UTF-8 sequence is not enough: forbidden code
// points and a sequence cut short make the text Windows-1252.
TEST(ReadMarkFileEncoding, IsUtf8OnlyWhenEveryByteIs)
{
    EXPECT_EQ(detect_mark_file_encoding("plain"), MarkFileEncoding::utf8);
    EXPECT_EQ(detect_mark_file_encoding("\xF0\x9F\x98\x80"), MarkFileEncoding::utf8);
    EXPECT_EQ(detect_mark_file_encoding("\xED\xA0\x80"), MarkFileEncoding::windows1252);      // a surrogate
    EXPECT_EQ(detect_mark_file_encoding("\xF4\x90\x80\x80"), MarkFileEncoding::windows1252);  // past U+10FFFF
    EXPECT_EQ(detect_mark_file_encoding("\xE2\x82"), MarkFileEncoding::windows1252);          // cut short
}

// --- writing

struct WriteCase {
    const char* name;
    // In slot order, which the writer must keep; it does not sort by date.
    std::vector<Mark> marks;
    std::string text;
};

class WriteMarkFile : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteMarkFile, WritesTheHeaderAndOneLinePerMarkInSlotOrder)
{
    EXPECT_EQ(mark_file_text(table_of(GetParam().marks)), GetParam().text);
}

// A backslash takes the separator's place only when the note has a line break or ends in a space,
// since the reader would split or trim it otherwise. Backslashes in the note are then doubled, and
// only the spaces at its end become \s. A key of seven digits is padded with a zero to keep the
// columns: without it, "9991231 x" would have its space read as part of the key and its x as the
// separator, leaving an empty note. Broken UTF-8 is mended, because a single bad byte would make
// the reader take the line as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Tables, WriteMarkFile,
    ::testing::Values(
        WriteCase{"EmptyTableIsTheHeaderAlone", {}, " \r\n"},
        WriteCase{"Dentist", {{20190815, 2, "Dentist 10:30"}}, " \r\nmarked2=20190815 Dentist 10:30\r\n"},
        WriteCase{"MarkWithoutNoteEndsInASpace", {{20190801, 1, ""}}, " \r\nmarked1=20190801 \r\n"},
        WriteCase{"SlotOrderNotDateOrder",
                  {{20191231, 3, "c"}, {20190101, 1, "a"}, {99991231, 2, "z"}},
                  " \r\nmarked3=20191231 c\r\nmarked1=20190101 a\r\nmarked2=99991231 z\r\n"},
        WriteCase{"YearOfSevenDigitsGetsALeadingZero",
                  {{1000101, 1, ""}, {9991231, 2, "x"}},
                  " \r\nmarked1=01000101 \r\nmarked2=09991231 x\r\n"},
        WriteCase{"LineBreaksEscaped",
                  {{20190801, 1, "a\r\nb\\c\nd\re"}},
                  " \r\nmarked1=20190801\\a\\r\\nb\\\\c\\nd\\re\r\n"},
        WriteCase{"TrailingSpacesOfAnEscapedNoteKept",
                  {{20190801, 1, "a\r\n b  "}},
                  " \r\nmarked1=20190801\\a\\r\\n b\\s\\s\r\n"},
        WriteCase{"TrailingSpaceOfANoteWithoutLineBreaksKept",
                  {{20190801, 1, "a "}},
                  " \r\nmarked1=20190801\\a\\s\r\n"},
        WriteCase{"NoteThatLooksLikeAMarkLineStaysOnItsLine",
                  {{20190801, 1, "x\r\nmarked1=20200101 y"}},
                  " \r\nmarked1=20190801\\x\\r\\nmarked1=20200101 y\r\n"},
        WriteCase{"PlainNoteKeepsItsBackslashes", {{20190801, 1, "C:\\new"}}, " \r\nmarked1=20190801 C:\\new\r\n"},
        WriteCase{"Utf8Note", {{20190801, 1, "Caf\xC3\xA9"}}, " \r\nmarked1=20190801 Caf\xC3\xA9\r\n"},
        WriteCase{"BrokenUtf8MendedSoTheFileStaysUtf8",
                  {{20190801, 1, "a\xE9z"}},
                  " \r\nmarked1=20190801 a\xEF\xBF\xBDz\r\n"}),
    case_name<::testing::TestParamInfo<WriteCase>>);

TEST(WriteMarkFileSlots, OnlyTheFirstHundredSlotsAreWritten)
{
    MarkTable table = table_of({});
    // Fills each of the 100 slots that may be written, so the key placed in the slot after them is
    // kept out by the limit alone and not by a gap before it.
    for (int i = 0; i < 100; ++i) {
        table.mark_keys[i] = make_date_key(2019, 1 + i / 28, 1 + i % 28);
        table.mark_kinds[i] = 1;
    }
    table.mark_keys[100] = 20300101;  // never used; must not reach the file
    table.mark_kinds[100] = 1;
    const std::string text = mark_file_text(table);
    EXPECT_EQ(text.find("20300101"), std::string::npos);
    // One line feed for the header and one for each of the 100 marks.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
}

// --- writing and reading back

// Random tables the calendar can hold: distinct real days of the years 100 to 9999, kinds
// 1 to 3, and notes of up to 200 characters without spaces at their ends.
class TableGenerator {
public:
    // The caller picks the seed, so a failing round comes up again on the next run. The standard
    // fixes the numbers of mt19937 but not how uniform_int_distribution uses them, so another
    // standard library may build other tables from the same seed.
    explicit TableGenerator(unsigned seed) : random_(seed) {}

    MarkTable next()
    {
        MarkTable table;
        // Both bounds are included, so empty and full tables come up too.
        const int count = pick(0, 100);
        for (int i = 0; i < count; ++i) {
            DateKey key = 0;
            // Draws again until the key differs from those in slots 0 to i - 1, because the reader
            // would drop a repeated day and the round trip would fail. Slots from i on are not
            // searched, as they are still unused. There are millions of days to choose from and at
            // most 100 are taken, so the loop rarely repeats.
            do {
                key = random_key();
            } while (std::find(table.mark_keys.begin(), table.mark_keys.begin() + i, key) !=
                     table.mark_keys.begin() + i);
            table.mark_keys[i] = key;
            table.mark_kinds[i] = static_cast<MarkKind>(pick(1, 3));
            table.mark_notes[i] = random_note();
        }
        return table;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // One draw in ten takes a year from 100 to 999. Of the others, one in ten takes exactly 100 or
    // 9999, and the rest spread over the whole range, where seven-digit keys would be less than a
    // tenth.
    DateKey random_key()
    {
        // Both ends of the range and the seven-digit years turn up often.
        const int year = pick(0, 9) == 0   ? pick(100, 999)
                         : pick(0, 9) == 0 ? (pick(0, 1) ? 100 : 9999)
                                           : pick(100, 9999);
        const int month = pick(1, 12);
        // The Gregorian rule: 2000 is a leap year, 1900 is not. Without it, 29 February would
        // never be tried, or would be tried in years where the reader refuses it.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return make_date_key(year, month, pick(1, lengths[month - 1]));
    }

    std::string random_note()
    {
        // Chosen to upset the format: line breaks, backslashes that look like escapes, text that
        // looks like a mark line, characters of several bytes. The NUL is built with a length,
        // because the literal "\0" would turn into an empty string.
        static const std::vector<std::string> pieces = {"a",
                                                        "Dentist",
                                                        "10:30",
                                                        " ",
                                                        "  ",
                                                        "\r\n",
                                                        "\n",
                                                        "\r",
                                                        "\\",
                                                        "\\n",
                                                        "\\s",
                                                        "\t",
                                                        "\xC3\xA9",
                                                        "\xE6\x97\xA5\xE6\x9C\xAC",
                                                        "\xF0\x9F\x98\x80",
                                                        "\xE2\x80\xA8",
                                                        "\xC2\x85",
                                                        "marked1=20200101 x",
                                                        "=",
                                                        "0",
                                                        "\xC2\xA0",
                                                        "\x7F",
                                                        std::string(1, '\0')};
        // About one note in six is empty and one in six is a plain run of x; the rest are put
        // together from the pieces.
        switch (pick(0, 5)) {
        case 0: return "";
        case 1: return std::string(static_cast<std::size_t>(pick(1, 200)), 'x');
        default: break;
        }
        std::string note;
        int characters = 0;
        const int wanted = pick(1, 200);
        while (characters < wanted) {
            const std::string& piece = pieces[static_cast<std::size_t>(pick(0, int(pieces.size()) - 1))];
            note += piece;
            // Counts characters, not bytes: a UTF-8 continuation byte has 10 as its top two bits
            // and is passed over, so a character of three bytes adds one.
            for (const char c : piece)
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
        // The note dialog stores notes without spaces at their ends.
        const auto first = note.find_first_not_of(' ');
        // A note of nothing but spaces has no first character to keep, and substr would throw if
        // it were given npos as its start.
        if (first == std::string::npos)
            return "";
        return note.substr(first, note.find_last_not_of(' ') - first + 1);
    }

    std::mt19937 random_;
};

// The seed is fixed, so each run goes through the same 3000 tables. The marks are compared first
// because a failure there prints them along with the file's text; the comparison of the whole
// tables then covers what the list of marks leaves out.
TEST(MarkFileRoundTrip, EveryTableComesBackInTheSameSlots)
{
    TableGenerator generator(20190801);
    for (int round = 0; round < 3000; ++round) {
        const MarkTable table = generator.next();
        const std::string text = mark_file_text(table);
        MarkTable back;
        read_mark_file_text(text, back);
        ASSERT_EQ(marks_of(back), marks_of(table)) << "round " << round << ", file:\n" << text;
        ASSERT_EQ(back, table) << "round " << round;
    }
}

// The round trip alone would not notice a stray line break that the reader forgives, so this looks
// at the bytes. A CR must have an LF after it and an LF a CR before it, and each pair is counted
// once, at its CR.
TEST(MarkFileRoundTrip, EveryLineEndsInCrLfAndOnlyThere)
{
    TableGenerator generator(7);
    for (int round = 0; round < 500; ++round) {
        const MarkTable table = generator.next();
        const std::string text = mark_file_text(table);
        ASSERT_TRUE(text.ends_with("\r\n"));
        std::size_t breaks = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a lone CR at " << i;
                ++breaks;
            } else if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "a lone LF at " << i;
            }
        }
        // One line end for each mark and one for the header, so no note has brought in a line end
        // of its own. An empty table gives 0 + 1.
        ASSERT_EQ(breaks, static_cast<std::size_t>(mark_count(table)) + 1) << "round " << round;
    }
}

// The same tables with line breaks taken out of the notes and every year moved to 1000 or
// later: the marks the calendar's own earlier files hold.
MarkTable without_escapes(MarkTable table)
{
    for (int i = 0; i < mark_count(table); ++i) {
        // 10000101 is the first day of the year 1000. Adding 10000000 moves the year on by 1000
        // and leaves month and day alone: 9991231 becomes 19991231. The new key may equal one that
        // is already in the table, which the caller has to check.
        if (table.mark_keys[i] < 10000101)
            table.mark_keys[i] += 10000000;
        std::string& note = table.mark_notes[i];
        // Only the line breaks go. Backslashes stay, since they need no escape in a note without
        // breaks.
        std::erase_if(note, [](char c) { return c == '\r' || c == '\n'; });
        // The note has to be trimmed again, because taking out a break can leave a space at the
        // end: "a \r\n" becomes "a ", and the writer would put that down in the escaped form.
        const auto first = note.find_first_not_of(' ');
        note = first == std::string::npos ? "" : note.substr(first, note.find_last_not_of(' ') - first + 1);
    }
    return table;
}

// The expected text is put together here without the writer, so a mistake shared by writer and
// reader cannot hide. It is checked both ways: the writer must give exactly this text, and the
// reader must turn it back into the same table.
TEST(MarkFileRoundTrip, MarksOfFourDigitYearsWithoutLineBreaksKeepThePlainForm)
{
    TableGenerator generator(1000);
    int checked = 0;
    for (int round = 0; round < 500; ++round) {
        const MarkTable table = without_escapes(generator.next());
        if (!invariant_violation(table).empty())
            continue;  // moving a year made two keys equal
        ++checked;
        std::string expected = " \r\n";
        for (int i = 0; i < mark_count(table); ++i) {
            // The key needs no padding, since every year is now 1000 or later and has its eight
            // digits. The separator is always a space, as no note is left that needs the escaped
            // form.
            expected += "marked" + std::to_string(table.mark_kinds[i]) + "=" + std::to_string(table.mark_keys[i]) +
                        " " + table.mark_notes[i] + "\r\n";
        }
        ASSERT_EQ(mark_file_text(table), expected) << "round " << round;
        MarkTable back;
        read_mark_file_text(expected, back);
        ASSERT_EQ(back, table) << "round " << round;
    }
    // Makes sure that skipped rounds have not emptied the test: more than 400 of the 500 tables
    // must really have been compared.
    EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace tolve
