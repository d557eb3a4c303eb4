// SPDX-License-Identifier: GPL-3.0-or-later
#include "note_text.h"

namespace tolve {

namespace {

// Where the first code point past the shown ones begins, or npos when the note is short.
std::size_t cut_position(std::string_view note)
{
    // A code point takes at least one byte, so a note of at most 1000 bytes cannot hold more than
    // 1000 code points and needs no scan.
    if (note.size() <= note_shown_code_points)
        return std::string_view::npos;
    std::size_t code_points = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a sequence. The count is compared before it is
        // raised, so the start of the 1001st code point is the cut and the sequence before it
        // stays whole.
        const bool continuation = (static_cast<unsigned char>(note[i]) & 0xC0) == 0x80;
        if (!continuation && code_points++ == note_shown_code_points)
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string shown_note(std::string_view note)
{
    const std::size_t cut = cut_position(note);
    if (cut == std::string_view::npos)
        return std::string(note);
    return std::string(note.substr(0, cut)) + "\xE2\x80\xA6";  // …
}

bool note_is_cut(std::string_view note)
{
    return cut_position(note) != std::string_view::npos;
}

std::string trim_note_spaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // An empty text or one of spaces alone ends here, as there is no first character to measure
    // from.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string note_from_box(std::string_view box_text)
{
    std::string note;
    note.reserve(box_text.size());
    for (std::size_t i = 0; i < box_text.size(); ++i) {
        const char c = box_text[i];
        if (c == '\r') {
            // The LF of a pair is skipped, or one break would become two.
            if (i + 1 < box_text.size() && box_text[i + 1] == '\n')
                ++i;
            note += "\r\n";
        } else if (c == '\n') {
            note += "\r\n";
        } else {
            note += c;
        }
    }
    return note;
}

std::string note_for_box(std::string_view note)
{
    std::string text;
    text.reserve(note.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r') {
            // Only an LF right after the CR is swallowed: CR CR LF becomes two line feeds.
            if (i + 1 < note.size() && note[i + 1] == '\n')
                ++i;
            text += '\n';
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace tolve
