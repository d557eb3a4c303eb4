// SPDX-License-Identifier: GPL-3.0-or-later
// The texts made from another language's words: the displays, the letters down the sides,
// the caption, the list's dates and the spoken days, and what stays English.

#include "core/accessible_text.h"
#include "core/calendar_state.h"
#include "core/calendar_words.h"
#include "core/grid.h"
#include "core/marked_dates.h"
#include "core/texts.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

namespace tolve {
namespace {

using test::PrintTo;
using test::ymd;

// Words with characters of two and three bytes, so that a text cut by bytes shows.
CalendarWords accented_words()
{
    CalendarWords words = english_words();
    words.month_names[2] = "März";
    words.month_short_names[2] = "Mär";
    words.month_date_names[2] = "Märzes";
    words.month_letters[2] = "MÄR";
    words.month_abbrevs[2] = "Mär";
    words.month_letters[11] = "DÉ€";
    words.month_abbrevs[11] = "Déc";
    words.weekday_names[2] = "Mittwoch";
    words.spoken_date = "%1, %2. %3 %4";
    words.spoken_today = ", heute";
    words.spoken_no_mark = ", ohne Zeichen";
    words.spoken_mark = ", Zeichen %1";
    words.spoken_note = ", Notiz %1";
    return words;
}

class WordsInUse : public ::testing::Test {
protected:
    void SetUp() override { use_calendar_words(accented_words()); }
    void TearDown() override { use_calendar_words(english_words()); }
};

TEST_F(WordsInUse, MonthDisplayAndLettersSpellWholeCharacters)
{
    CalendarState state;
    state.anchor_date = ymd(2019, 3, 10);
    const GridView march = compute_grid(state, ymd(2019, 3, 10));
    EXPECT_EQ(march.month_text, "März");
    EXPECT_EQ(march.month_short_text, "Mär");
    const std::array<std::string, 6> march_letters{"M", "Ä", "R", "M", "Ä", "R"};
    EXPECT_EQ(march.month_letters[letters_anchor], march_letters);
    // Around January, December comes before it, its last letter three bytes long, and
    // March two months after it.
    state.anchor_date = ymd(2019, 1, 10);
    const GridView january = compute_grid(state, ymd(2019, 1, 10));
    const std::array<std::string, 6> december_letters{"D", "É", "€", "D", "É", "€"};
    EXPECT_EQ(january.month_letters[letters_previous], december_letters);
    EXPECT_EQ(january.month_letters[letters_second_next], march_letters);
}

TEST_F(WordsInUse, CaptionAndListDateTakeTheAbbreviation)
{
    EXPECT_EQ(caption_text(ymd(2027, 3, 5)), " 5-Mär-2027");
    // Eleven characters, right-aligned, however many bytes the month takes.
    EXPECT_EQ(list_date_text(make_date_key(ymd(2019, 12, 24))), "24-Déc-2019");
    EXPECT_EQ(list_date_text(make_date_key(ymd(2019, 12, 4))), " 4-Déc-2019");
    EXPECT_EQ(list_date_text(make_date_key(ymd(2019, 3, 4))), " 4-Mär-2019");
}

TEST_F(WordsInUse, SpokenDayFollowsThePattern)
{
    EXPECT_EQ(accessible_cell_text({ymd(2019, 3, 6), true, 2, "Arzt\r\n10 Uhr"}),
              "Mittwoch, 6. Märzes 2019, heute, Zeichen 2, Notiz Arzt 10 Uhr");
    EXPECT_EQ(accessible_cell_text({ymd(2019, 3, 6), false, 0, ""}), "Mittwoch, 6. Märzes 2019, ohne Zeichen");
    EXPECT_EQ(accessible_row_text(ymd(2019, 3, 6), 1, "x"), "Mittwoch, 6. Märzes 2019, Zeichen 1, Notiz x");
}

TEST_F(WordsInUse, EnglishWordsGiveTheEnglishTextsBack)
{
    use_calendar_words(english_words());
    CalendarState state;
    state.anchor_date = ymd(2019, 8, 1);
    const GridView view = compute_grid(state, ymd(2019, 8, 1));
    EXPECT_EQ(view.month_text, "August");
    const std::array<std::string, 6> letters{"A", "U", "G", "A", "U", "G"};
    EXPECT_EQ(view.month_letters[letters_anchor], letters);
    EXPECT_EQ(caption_text(ymd(2027, 1, 5)), " 5-Jan-2027");
    EXPECT_EQ(list_date_text(make_date_key(ymd(2019, 8, 4))), " 4-Aug-2019");
    EXPECT_EQ(accessible_row_text(ymd(2019, 8, 4), 2, "Dentist"), "Sunday 4 August 2019, mark 2, note Dentist");
}

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> arguments;
    const char* text;
};

class FilledText : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledText, ReplacesNumberedPlaces)
{
    EXPECT_EQ(filled_text(GetParam().pattern, GetParam().arguments), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FilledText,
    ::testing::Values(FillCase{"InOrder", "%1 %2", {"a", "b"}, "a b"},
                      FillCase{"AnyOrder", "%2 de %1", {"a", "b"}, "b de a"},
                      FillCase{"Repeated", "%1%1", {"x"}, "xx"},
                      FillCase{"MissingArgumentKept", "%1 %3", {"a"}, "a %3"},
                      FillCase{"PercentAtEndKept", "100%", {"a"}, "100%"},
                      FillCase{"PercentInArgumentNotFilledAgain", "%1 %2", {"%2", "b"}, "%2 b"},
                      FillCase{"NoPlaces", "plain", {}, "plain"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CharactersCase {
    const char* name;
    std::string text;
    std::vector<std::string> characters;
};

class Utf8Characters : public ::testing::TestWithParam<CharactersCase> {};

TEST_P(Utf8Characters, SplitsWholeCharacters)
{
    EXPECT_EQ(utf8_characters(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Characters,
    ::testing::Values(CharactersCase{"Ascii", "JAN", {"J", "A", "N"}},
                      CharactersCase{"TwoBytes", "PAŹ", {"P", "A", "Ź"}},
                      CharactersCase{"ThreeBytes", "a€", {"a", "€"}},
                      CharactersCase{"FourBytes", "\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
                      CharactersCase{"LoneContinuationByte", "\x80z", {"\x80", "z"}},
                      CharactersCase{"CutAtTheEnd", "a\xC3", {"a", "\xC3"}},
                      CharactersCase{"LeadWithoutContinuation", "\xC3z", {"\xC3", "z"}},
                      CharactersCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
