#pragma once
// The calendar's own icon, drawn from the SVG built into the binary.

#include <QIcon>

namespace tolve {

// The icon in the sizes 16, 24, 32, 48, 64, 128 and 256; each size is rendered from the
// SVG the first time it is asked for, so start-up pays for none of them.
QIcon tolve_app_icon();

}  // namespace tolve
