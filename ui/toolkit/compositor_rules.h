// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows can ask of a Wayland compositor, which places every window itself and
// never tells a client whether it is minimised. Qt draws the title bar there itself, with
// a minimise and a maximise button whatever the window flags say. So, on Wayland only:
// the dialogs are transients of the main window (the compositor keeps them over it and
// centres them there), a state that a window's flags do not allow is undone, and a
// minimised window comes back by being mapped anew. Elsewhere these do nothing: the X
// window manager honours the flags and places, and its minimise is put back as before.

#include <optional>

class QWidget;

namespace tolve {

// Whether the windows go to a Wayland compositor.
bool on_wayland();

// For tests: on_wayland() answers `wayland` whatever the platform; nullopt asks Qt again.
void pretend_wayland(std::optional<bool> wayland);

// On Wayland, `window` becomes a transient of `parent`. Both get their native windows.
void make_transient_for(QWidget& window, QWidget& parent);

// On Wayland, keeps `window` to its flags from now on: a maximise (or full screen) of a
// fixed-size window without a maximise button is undone, and so is a minimise of a window
// without a minimise button.
void keep_to_window_flags(QWidget& window);

// On Wayland, a window that was minimised is hidden, so that its next show() maps it anew,
// normal; the state is cleared. Elsewhere nothing: the caller clears the state as before.
void unminimise_by_mapping_again(QWidget& window);

}  // namespace tolve
