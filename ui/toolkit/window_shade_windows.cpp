// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_shade.h"

namespace tolve {

void unshade(QWidget&) {}

}  // namespace tolve
