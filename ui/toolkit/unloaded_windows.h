// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that were unloaded and wait to be freed. A window is freed only while none of its
// handlers can be on the stack: no nested loop (nested_loops.h), modal box or popup menu
// is running. Qt's deleteLater gives no such promise: a box
// opened inside one of the window's handlers runs the deferred delete in its own loop.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace tolve {

class UnloadedWindows {
public:
    UnloadedWindows();
    ~UnloadedWindows();
    UnloadedWindows(const UnloadedWindows&) = delete;
    UnloadedWindows& operator=(const UnloadedWindows&) = delete;

    // Takes a hidden window (null is ignored) and frees it at the next safe moment.
    void add(QWidget* window);

    // Frees every window now; for the end of the program, when no handler runs.
    void free_all();

private:
    void free_when_safe();

    std::vector<QPointer<QWidget>> windows_;
    QTimer timer_;
};

}  // namespace tolve
