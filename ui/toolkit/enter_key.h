// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter and the keypad's Enter press a focused push button, as Space does. Qt gives them
// only to a dialog's default button, and the calendar's windows have none.

class QAbstractButton;

namespace tolve {

void press_on_enter(QAbstractButton* button);

}  // namespace tolve
