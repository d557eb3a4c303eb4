// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace tolve {

FontWarmUp::FontWarmUp()
{
    // One heap for every thread: an arena of the thread's own would keep what fontconfig
    // freed apart from the rest, at about 150 KiB more for as long as the program runs, and
    // the arenas of Qt's own threads cost 50 KiB more. Set before any thread is made.
    mallopt(M_ARENA_MAX, 1);
    // Qt's font database later takes this configuration as it is (its FcInit finds it loaded).
    thread_ = std::thread([] { FcInit(); });
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace tolve
