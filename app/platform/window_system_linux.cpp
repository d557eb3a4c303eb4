// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/window_system.h"

#include <cstring>

namespace tolve {

namespace {

constexpr char platform_flag[] = "-platform";

bool names_platform(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Qt reads "-platform" and "--platform" alike.
        const char* arg = argv[i];
        if (arg && (std::strcmp(arg, platform_flag) == 0 || std::strcmp(arg, "--platform") == 0))
            return true;
    }
    return false;
}

}  // namespace

QByteArray wanted_platform(const QByteArray& qpa_platform, const QByteArray& display, bool platform_argument)
{
    if (!qpa_platform.isEmpty() || platform_argument || display.isEmpty())
        return {};
    // Wayland stays the way out when the X server named cannot be reached.
    return QByteArrayLiteral("xcb;wayland");
}

PlatformArguments::PlatformArguments(int argc, char* argv[])
    : platform_(wanted_platform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), names_platform(argc, argv)))
{
    pointers_.assign(argv, argv + argc);
    if (!platform_.isEmpty()) {
        // After the program's name: Qt takes the pair out before the calendar reads the rest.
        pointers_.insert(pointers_.begin() + (argc > 0 ? 1 : 0),
                         {const_cast<char*>(platform_flag), platform_.data()});
    }
    argc_ = int(pointers_.size());
    pointers_.push_back(nullptr);
}

}  // namespace tolve
