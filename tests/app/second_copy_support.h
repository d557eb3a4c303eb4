// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests of the single copy, on either platform.

#include "app/platform/single_copy.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <thread>

namespace tolve {

// The second copy's question runs in a thread of its own, as it would in its own process,
// while this one answers.
inline void ask_from_another_thread(const QString& lock_path, const QString& mark_file)
{
    std::atomic<bool> done = false;
    std::thread second([&] {
        show_running_copy(lock_path, mark_file);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    second.join();
}

}  // namespace tolve
