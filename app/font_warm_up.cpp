// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace tolve {

FontWarmUp::FontWarmUp()
{
    thread_ = std::thread([] { QFontDatabase::families(); });
}

FontWarmUp::~FontWarmUp()
{
    thread_.join();
}

}  // namespace tolve
