#pragma once
// The calendar's own icon, from the PNG sizes built into the binary.

#include <QIcon>

namespace tolve {

// The icon in the sizes 16, 24, 32, 48, 64, 128 and 256, rendered from the SVG at build
// time; other sizes are scaled from the nearest of these.
QIcon tolve_app_icon();

}  // namespace tolve
