// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a note passes between the note dialog's text box and the MarkTable. The table keeps
// a note's line breaks as CR LF pairs, as the mark file's notes have them; the text box
// works with bare line feeds.

#include <cstddef>
#include <string>
#include <string_view>

namespace tolve {

// The longest note the dialog lets the user type, in characters as the user sees them.
inline constexpr int note_max_characters = 200;

// The most of a note the calendar shows at once, in code points. Typed notes are far
// shorter, but a hand-made mark file may hold a note of any length, and laying out
// megabytes in a tooltip, a list row or the note box freezes the window. The table and
// the file always keep the whole note.
inline constexpr std::size_t note_shown_code_points = 1000;

// The note as the calendar shows it: whole when it has at most note_shown_code_points
// code points, else its first note_shown_code_points and "…". A UTF-8 sequence is
// never split.
std::string shown_note(std::string_view note);

// True when shown_note leaves part of the note out.
bool note_is_cut(std::string_view note);

// Removes the space characters (U+0020 only) at both ends; line breaks, tabs and other
// blanks at the ends stay.
std::string trim_note_spaces(std::string_view text);

// Text box to table: every line break becomes CR LF, whether the box gave LF, CR or CR LF.
std::string note_from_box(std::string_view box_text);

// Table to text box: CR LF pairs, and lone CRs, become LF.
std::string note_for_box(std::string_view note);

}  // namespace tolve
