// SPDX-License-Identifier: GPL-3.0-or-later
// Notes between the text box and the table: the spaces trimmed from their ends, and their
// line breaks.

#include "core/note_text.h"
#include "core_test_support.h"

#include <gtest/gtest.h>

namespace tolve {
namespace {

using test::PrintTo;

// Follows a note from the text box to the table and back, and on to the shortened form the
// calendar shows. trim_note_spaces strips the ends, note_from_box turns each kind of line break
// into CR LF for storage, and note_for_box turns them into LF for the box. Three suites share this
// pair of input and expected text, and a round-trip test joins the two conversions. The last suite
// checks shown_note and note_is_cut against the same limit.
struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

// Shared by the three suites built on TextCase. Names must be unique within a suite and made of
// letters and digits, as GoogleTest builds the test name from them.
std::string case_name(const ::testing::TestParamInfo<TextCase>& info)
{
    return info.param.name;
}

class TrimNoteSpaces : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimNoteSpaces, RemovesOnlyU0020AtBothEnds)
{
    EXPECT_EQ(trim_note_spaces(GetParam().in), GetParam().out);
}

// With nothing but spaces, the trims from both ends meet and must leave an empty string. Spaces
// outside a line break go, while the break itself stops the trim: blank, CR LF, x, CR LF, blank
// keeps both breaks. The no-break space is two bytes, neither of them 0x20.
INSTANTIATE_TEST_SUITE_P(Texts, TrimNoteSpaces,
                         ::testing::Values(TextCase{"Empty", "", ""}, TextCase{"SpacesAlone", "     ", ""},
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

// A CR followed by LF counts as one break, so a stored pair does not grow to two when it passes
// through again. Two LFs in a row are two breaks and become two pairs.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoteFromBox,
    ::testing::Values(TextCase{"NoBreak", "Dentist", "Dentist"}, TextCase{"LineFeed", "a\nb", "a\r\nb"},
                      TextCase{"CrLfStaysOnePair", "a\r\nb", "a\r\nb"}, TextCase{"LoneCr", "a\rb", "a\r\nb"},
                      TextCase{"EmptyLines", "\n\n", "\r\n\r\n"}, TextCase{"BreakAtTheEnd", "a\n", "a\r\n"}),
    case_name);

class NoteForBox : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoteForBox, ShowsEveryLineBreakAsLf)
{
    EXPECT_EQ(note_for_box(GetParam().in), GetParam().out);
}

// In CR CR LF the first CR stands alone and the other two bytes form a pair, which makes two
// breaks, not three or one.
INSTANTIATE_TEST_SUITE_P(Texts, NoteForBox,
                         ::testing::Values(TextCase{"NoBreak", "Dentist", "Dentist"},
                                           TextCase{"CrLf", "a\r\nb", "a\nb"}, TextCase{"LoneCr", "a\rb", "a\nb"},
                                           TextCase{"LineFeed", "a\nb", "a\nb"},
                                           TextCase{"CrCrLf", "a\r\r\nb", "a\n\nb"}),
                         case_name);

// Holds for texts whose breaks are LF alone, as here; a CR in the input would come back as LF.
TEST(NoteText, ABoxTextSurvivesTheTableUnchanged)
{
    for (const std::string text : {"", "one line", "two\nlines", "\nleading and trailing\n", "a\n\n\nb"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(note_for_box(note_from_box(text)), text);
    }
}

// A note from a hand-made file may be megabytes long; the calendar shows its beginning.
struct ShownCase {
    const char* name;
    std::string note;
    std::string shown;
};

// Joins times copies of piece; zero copies give an empty string.
std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::string ellipsis = "\xE2\x80\xA6";

class ShownNote : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownNote, IsTheWholeNoteOrItsBeginningAndAnEllipsis)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(shown_note(c.note), c.shown);
    // Ties the two functions together: a note counts as cut exactly when its shown form differs
    // from the note itself.
    EXPECT_EQ(note_is_cut(c.note), c.shown != c.note);
}

// The ellipsis comes on top of the limit, so a note one letter too long shows the full limit of
// letters plus the sign. Cutting by bytes would break the four-byte letters. The Megabytes case
// repeats ten digits limit / 10 times, which matches only while note_shown_code_points is a
// multiple of ten.
INSTANTIATE_TEST_SUITE_P(
    Notes, ShownNote,
    ::testing::Values(
        ShownCase{"Empty", "", ""}, ShownCase{"Short", "Dentist 10:30", "Dentist 10:30"},
        ShownCase{"ExactlyTheLimit", repeated("a", note_shown_code_points), repeated("a", note_shown_code_points)},
        ShownCase{"OneOverTheLimit", repeated("a", note_shown_code_points + 1),
                  repeated("a", note_shown_code_points) + ellipsis},
        // Counted in code points, not bytes: two-byte letters up to the limit show whole.
        ShownCase{"TwoByteLettersAtTheLimit", repeated("\xC3\xA9", note_shown_code_points),
                  repeated("\xC3\xA9", note_shown_code_points)},
        ShownCase{"FourByteLettersNeverSplit", repeated("\xF0\x9F\x98\x80", note_shown_code_points + 5),
                  repeated("\xF0\x9F\x98\x80", note_shown_code_points) + ellipsis},
        ShownCase{"Megabytes", repeated("0123456789", 1'000'000),
                  repeated("0123456789", note_shown_code_points / 10) + ellipsis}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
