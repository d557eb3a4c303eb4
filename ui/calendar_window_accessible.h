// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How assistive tools read the grid window beyond its day cells: the month and year
// displays say what they show ("Month: August", "Year: 2019"), and the month letters beside
// the grid are left out, since read one by one ("J", "U", "L") they only repeat what the
// cells and the displays already say.

class QLabel;
class QString;

namespace tolve {

// Idempotent; the grid window calls it when it is made.
void install_calendar_window_accessibility();

// Sets the text of the month or year display. Named for what it shows, a display does not
// announce a new text itself; an assistive tool that listens hears of each real change here.
void set_display_text(QLabel* display, const QString& text);

}  // namespace tolve
