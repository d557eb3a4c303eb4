// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocked_close_box.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/close_request.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QGuiApplication>

namespace tolve {

BlockedCloseBox::BlockedCloseBox(WindowSet& windows)
    : windows_(windows), read_close_request_(close_request_reader())
{
    if (read_close_request_)
        qApp->installNativeEventFilter(this);
}

BlockedCloseBox::~BlockedCloseBox()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool BlockedCloseBox::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    const WId closed = read_close_request_(type, message);
    if (!closed)
        return false;
    // Unblocked, Qt delivers the close itself.
    if (!QApplication::activeModalWidget() || !windows_.calendar_window_exists() || windows_.state().quitting)
        return false;
    if (closed != windows_.calendar_window().winId())
        return false;
    // Not from inside the dispatch of a native event: the close runs nested loops of its own.
    WindowSet* windows = &windows_;
    QMetaObject::invokeMethod(
        qApp,
        [windows] {
            if (windows->state().quitting)
                return;
            windows->calendar_window().close();
            windows->begin_close();
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace tolve
