// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#include <malloc.h>

namespace tolve {

FontWarmUp::FontWarmUp()
{
    // One heap for every thread: an arena of the thread's own would keep the font database
    // apart from the rest, at about 150 KiB more memory for as long as the program runs.
    mallopt(M_ARENA_MAX, 1);
    thread_ = std::thread([] { QFontDatabase::families(); });
}

FontWarmUp::~FontWarmUp()
{
    thread_.join();
}

}  // namespace tolve
