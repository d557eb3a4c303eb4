// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the system's font configuration is the longest single step before the first frame,
// and it needs nothing of the application: on Linux fontconfig parses its configuration files
// (about three quarters of filling Qt's font database). A thread reads it while the main
// thread makes the QApplication and the windows; the first text waits for it. Made before the
// QApplication, only when windows will open.

#include <thread>

namespace tolve {

class FontWarmUp {
public:
    FontWarmUp();
    // Waits for the thread, if it still runs.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first text is drawn, so that
    // the text does not read it a second time meanwhile.
    void wait();

private:
    std::thread thread_;
};

}  // namespace tolve
