// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/descriptor_reserve.h"

namespace tolve {

void keep_descriptor_reserve() {}

SpentReserve::SpentReserve() = default;

SpentReserve::~SpentReserve() = default;

}  // namespace tolve
