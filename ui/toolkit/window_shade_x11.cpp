// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_shade.h"

#include "ui/toolkit/x11_atom.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tolve {

namespace {

constexpr std::uint32_t state_remove = 0;
constexpr std::uint32_t source_application = 1;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

std::vector<xcb_atom_t> window_states(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state)
{
    constexpr std::uint32_t most_atoms = 1024;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, most_atoms), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_window_t root_of(xcb_connection_t* connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

void unshade(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = x11_atom(connection, "_NET_WM_STATE");
    const xcb_atom_t shaded = x11_atom(connection, "_NET_WM_STATE_SHADED");
    const xcb_atom_t hidden = x11_atom(connection, "_NET_WM_STATE_HIDDEN");
    if (state == XCB_ATOM_NONE || shaded == XCB_ATOM_NONE || hidden == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states = window_states(connection, id, state);
    if (std::find(states.begin(), states.end(), shaded) == states.end())
        return;

    if (!window.isVisible()) {
        // A withdrawn window's state is its own to set; the window manager reads it on the map.
        std::erase_if(states, [&](xcb_atom_t atom) { return atom == shaded || atom == hidden; });
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_flush(connection);
        return;
    }
    // A mapped window's state belongs to the window manager: it is asked, at the root.
    const xcb_window_t root = root_of(connection, id);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = state;
    request.data.data32[0] = state_remove;
    request.data.data32[1] = shaded;
    request.data.data32[2] = hidden;
    request.data.data32[3] = source_application;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

}  // namespace tolve
