// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that an X window manager rolled up into its title bar (shaded, as xfwm4's title-bar
// button or a pager does) stays rolled up through Qt's show(), raise() and activateWindow():
// Qt knows nothing of shading. Unrolling is asked of the window manager in the words it reads,
// _NET_WM_STATE. Elsewhere windows are never shaded, and this does nothing.

class QWidget;

namespace tolve {

// For a top-level window about to be shown again: a shown window that is shaded is unshaded
// by a request to the window manager (answered later; it comes before whatever the caller asks
// of the manager next), and a hidden one is stripped of the state so that it maps unshaded.
void unshade(QWidget& window);

}  // namespace tolve
