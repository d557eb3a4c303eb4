// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The agenda: the marked days of the next few days as lines of text, for a login script or a
// status bar. Each line is four fields parted by tabs, so that a script can take any one of
// them (`cut -f2`) while a person reads the line as it stands:
//   weekday (the short name in use), date (YYYY-MM-DD), kind ("mark 2"), the note's first line
// A day without a note ends after its kind.

#include "date_key.h"
#include "mark_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolve {

// The most days an agenda may cover: ten years ahead is far beyond any status bar's use.
inline constexpr int agenda_max_days = 3660;

// The marked days from `first` for `days` days (first counts as the first one; nothing past
// the calendar's last supported day), one line each in date order, without line breaks.
// `kind_pattern` names the kind, %1 its number ("mark %1").
std::vector<std::string> agenda_lines(const MarkTable& table, Date first, int days, std::string_view kind_pattern);

// The first line of a note that holds more than spaces, its spaces at both ends trimmed, cut
// as the calendar shows a note; tabs and other control characters become spaces, so that the
// line keeps its four fields and cannot steer a terminal.
std::string agenda_note_line(std::string_view note);

}  // namespace tolve
