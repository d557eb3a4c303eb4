// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling Qt's font database (fontconfig reads its configuration and caches) is the longest
// step before the first frame, yet the first frame needs it only when its first text is drawn.
// A thread of its own fills it meanwhile, while the main thread makes and maps the windows.
// Qt holds the database's lock while it is filled, so the first text waits for the thread
// rather than reading the fonts a second time.

#include <thread>

namespace tolve {

class FontWarmUp {
public:
    // Needs the QApplication, and must go before it: declare it right after.
    FontWarmUp();
    // Waits for the thread.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace tolve
