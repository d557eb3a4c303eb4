// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message that refuses a 101st mark, shared by the day cells and the note dialog.

class QWidget;

namespace tolve {

// "You have marked 100 days (max)", with the exclamation icon and the calendar's title.
void show_mark_limit_message(QWidget* parent);

}  // namespace tolve
