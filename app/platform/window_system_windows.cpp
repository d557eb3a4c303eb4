// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/window_system.h"

namespace tolve {

// Windows has one window system.
QByteArray wanted_platform(const QByteArray&, const QByteArray&, bool)
{
    return {};
}

PlatformArguments::PlatformArguments(int argc, char* argv[])
{
    pointers_.assign(argv, argv + argc);
    argc_ = argc;
    pointers_.push_back(nullptr);
}

}  // namespace tolve
