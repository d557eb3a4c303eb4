// SPDX-License-Identifier: GPL-3.0-or-later
#include "close_request.h"

#include "ui/toolkit/x11_atom.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace tolve {

CloseRequestReader close_request_reader()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    const xcb_atom_t protocols = x11_atom(x11->connection(), "WM_PROTOCOLS");
    const xcb_atom_t delete_window = x11_atom(x11->connection(), "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || delete_window == XCB_ATOM_NONE)
        return {};
    return [protocols, delete_window](const QByteArray& type, void* message) -> WId {
        if (type != "xcb_generic_event_t")
            return 0;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return 0;
        // What a close box sends.
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != protocols || request->data.data32[0] != delete_window)
            return 0;
        return request->window;
    };
}

}  // namespace tolve
