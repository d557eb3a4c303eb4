// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The push buttons of the calendar's windows all behave alike: bold Arial 9.75, never a
// window's default button (Enter belongs to the focused control: in the note box it breaks
// the line), and pressed by Enter as by Space.

class QPushButton;
class QRect;

namespace tolve {

// Sets up a button just made (a plain one or an arrow) at its place in its window.
QPushButton* place_button(QPushButton* button, const QRect& geometry);

}  // namespace tolve
