// Notes between the text box and the table: the spaces trimmed from their ends, and their
// line breaks.

#include "core/note_text.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

namespace tolve {
namespace {

using test::PrintTo;

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

std::string case_name(const ::testing::TestParamInfo<TextCase>& info)
{
    return info.param.name;
}

class TrimNoteSpaces : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimNoteSpaces, RemovesOnlyU0020AtBothEnds)
{
    EXPECT_EQ(trim_note_spaces(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimNoteSpaces,
    ::testing::Values(TextCase{"Empty", "", ""},
                      TextCase{"SpacesAlone", "     ", ""},
                      TextCase{"OneSpace", " ", ""},
                      TextCase{"BothEnds", "  Dentist 10:30   ", "Dentist 10:30"},
                      TextCase{"InnerSpacesStay", "a  b", "a  b"},
                      TextCase{"OneCharacter", " x ", "x"},
                      TextCase{"TabsStay", "\tx\t", "\tx\t"},
                      TextCase{"LineBreaksAtTheEndsStay", " \r\nx\r\n ", "\r\nx\r\n"},
                      TextCase{"NoBreakSpaceStays", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
                      TextCase{"Utf8Kept", " M\xC3\xBCller ", "M\xC3\xBCller"}),
    case_name);

class NoteFromBox : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoteFromBox, StoresEveryLineBreakAsCrLf)
{
    EXPECT_EQ(note_from_box(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NoteFromBox,
    ::testing::Values(TextCase{"NoBreak", "Dentist", "Dentist"},
                      TextCase{"LineFeed", "a\nb", "a\r\nb"},
                      TextCase{"CrLfStaysOnePair", "a\r\nb", "a\r\nb"},
                      TextCase{"LoneCr", "a\rb", "a\r\nb"},
                      TextCase{"EmptyLines", "\n\n", "\r\n\r\n"},
                      TextCase{"BreakAtTheEnd", "a\n", "a\r\n"}),
    case_name);

class NoteForBox : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoteForBox, ShowsEveryLineBreakAsLf)
{
    EXPECT_EQ(note_for_box(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NoteForBox,
    ::testing::Values(TextCase{"NoBreak", "Dentist", "Dentist"},
                      TextCase{"CrLf", "a\r\nb", "a\nb"},
                      TextCase{"LoneCr", "a\rb", "a\nb"},
                      TextCase{"LineFeed", "a\nb", "a\nb"},
                      TextCase{"CrCrLf", "a\r\r\nb", "a\n\nb"}),
    case_name);

TEST(NoteText, ABoxTextSurvivesTheTableUnchanged)
{
    for (const std::string text : {"", "one line", "two\nlines", "\nleading and trailing\n", "a\n\n\nb"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(note_for_box(note_from_box(text)), text);
    }
}

}  // namespace
}  // namespace tolve
