// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_hints.h"

namespace tolve {

// Windows draws the title bar as the window flags ask: a title, and no button.
void ask_for_title_bar_without_buttons(QWidget*) {}

}  // namespace tolve
