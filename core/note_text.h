#pragma once
// How a note passes between the note dialog's text box and the MarkTable. The table keeps
// a note's line breaks as CR LF pairs, as the mark file's notes have them; the text box
// works with bare line feeds.

#include <string>
#include <string_view>

namespace tolve {

// The longest note the dialog lets the user type, in characters as the user sees them.
inline constexpr int note_max_characters = 200;

// Removes the space characters (U+0020 only) at both ends; line breaks, tabs and other
// blanks at the ends stay.
std::string trim_note_spaces(std::string_view text);

// Text box to table: every line break becomes CR LF, whether the box gave LF, CR or CR LF.
std::string note_from_box(std::string_view box_text);

// Table to text box: CR LF pairs, and lone CRs, become LF.
std::string note_for_box(std::string_view note);

}  // namespace tolve
