// SPDX-License-Identifier: GPL-3.0-or-later
#include "unloaded_windows.h"

#include "ui/toolkit/nested_loops.h"

#include <QApplication>

namespace tolve {

namespace {

bool a_handler_may_be_running()
{
    return nested_loops() > 0 || QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

}  // namespace

UnloadedWindows::UnloadedWindows()
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { free_when_safe(); });
}

UnloadedWindows::~UnloadedWindows()
{
    free_all();
}

void UnloadedWindows::add(QWidget* window)
{
    if (!window)
        return;
    windows_.emplace_back(window);
    timer_.start();
}

void UnloadedWindows::free_all()
{
    timer_.stop();
    std::vector<QPointer<QWidget>> windows;
    windows.swap(windows_);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void UnloadedWindows::free_when_safe()
{
    if (a_handler_may_be_running()) {
        // Looked at again a little later: a box may stay open for long, and waking up for it
        // fifty times a second would be waste.
        timer_.start(100);
        return;
    }
    free_all();
}

}  // namespace tolve
