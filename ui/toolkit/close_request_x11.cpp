// SPDX-License-Identifier: GPL-3.0-or-later
#include "close_request.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace tolve {

namespace {

// The two atoms of a close request, asked for at once and answered when the first client
// message arrives: the start waits for no reply from the X server.
class CloseAtoms {
public:
    // Sends both requests and keeps only their cookies; the connection must outlive this object,
    // because answer() reads from it later.
    explicit CloseAtoms(xcb_connection_t* connection)
        : connection_(connection),
          protocols_(intern(connection, "WM_PROTOCOLS")),
          delete_window_(intern(connection, "WM_DELETE_WINDOW"))
    {
    }

    bool is_close_request(const xcb_client_message_event_t& message)
    {
        // The first call may block for the replies. known_ keeps each cookie from being redeemed
        // twice, since xcb hands over a reply only once.
        if (!known_) {
            protocols_atom_ = answer(protocols_);
            delete_window_atom_ = answer(delete_window_);
            known_ = true;
        }
        // A failed lookup leaves XCB_ATOM_NONE, which must not match a message carrying zeros.
        // Format 32 makes data32 the right view, and its first item names the protocol, so another
        // WM_PROTOCOLS message, such as a ping, gives false.
        return protocols_atom_ != XCB_ATOM_NONE && delete_window_atom_ != XCB_ATOM_NONE && message.format == 32 &&
               message.type == protocols_atom_ && message.data.data32[0] == delete_window_atom_;
    }

private:
    static xcb_intern_atom_cookie_t intern(xcb_connection_t* connection, const char* name)
    {
        return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)),
                               name);
    }

    xcb_atom_t answer(xcb_intern_atom_cookie_t cookie) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        // A null reply means the request failed; a real one is malloc'd by xcb and is freed here.
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_intern_atom_cookie_t protocols_;
    xcb_intern_atom_cookie_t delete_window_;
    bool known_ = false;
    xcb_atom_t protocols_atom_ = XCB_ATOM_NONE;
    xcb_atom_t delete_window_atom_ = XCB_ATOM_NONE;
};

}  // namespace

CloseRequestReader close_request_reader()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    // std::function needs a copyable callable, so copies of the reader share one set of cookies
    // and atoms.
    auto atoms = std::make_shared<CloseAtoms>(x11->connection());
    // xcb buffers requests; without the flush these two could sit unsent.
    xcb_flush(x11->connection());
    return [atoms](const QByteArray& type, void* message) -> WId {
        if (type != "xcb_generic_event_t")
            return 0;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as a close request is: 0xa1 & 0x7f
        // gives 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return 0;
        // What a close box sends.
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        return atoms->is_close_request(*request) ? request->window : 0;
    };
}

}  // namespace tolve
