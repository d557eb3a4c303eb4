// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's own icon, from the PNG sizes built into the binary.

#include <QIcon>

namespace tolve {

// The window icon in the sizes 16, 24, 32, 48 and 64, rendered from the SVG at build time;
// other sizes are scaled from the nearest of these. Larger ones come from the icon theme.
QIcon tolve_app_icon();

}  // namespace tolve
