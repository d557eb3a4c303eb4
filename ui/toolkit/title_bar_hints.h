// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A title bar with no button in it, told to the X window manager in the words it reads,
// _MOTIF_WM_HINTS: a border and a title as decorations, moving as the only function. Qt
// itself sends, for a window with a title and no buttons, the functions alone (moving and
// resizing) and no decorations, which leaves a window manager free to draw every button.
// On other platforms the window flags say enough, and this does nothing.

class QWidget;

namespace tolve {

// For a shown, top-level window; again after every show, as the native window may be new.
void ask_for_title_bar_without_buttons(QWidget* window);

}  // namespace tolve
