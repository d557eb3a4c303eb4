#include "note_text.h"

namespace tolve {

std::string trim_note_spaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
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
