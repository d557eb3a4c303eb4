// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/font_warm_up.h"

namespace tolve {

// Qt on Windows asks the system for its fonts only once the QApplication is there, and the
// system keeps them ready: there is nothing to read ahead.
FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::wait() {}

}  // namespace tolve
