// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocked_close_box.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/x11_atom.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace tolve {

BlockedCloseBox::BlockedCloseBox(WindowSet& windows) : windows_(windows)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    protocols_ = x11_atom(x11->connection(), "WM_PROTOCOLS");
    delete_window_ = x11_atom(x11->connection(), "WM_DELETE_WINDOW");
    if (protocols_ != XCB_ATOM_NONE && delete_window_ != XCB_ATOM_NONE)
        qApp->installNativeEventFilter(this);
}

BlockedCloseBox::~BlockedCloseBox()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool BlockedCloseBox::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != delete_window_)
        return false;
    // Unblocked, Qt delivers the close itself.
    if (!QApplication::activeModalWidget() || !windows_.calendar_window_exists() || windows_.state().quitting)
        return false;
    if (request->window != static_cast<xcb_window_t>(windows_.calendar_window().winId()))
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
