// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_hints.h"

#include "ui/toolkit/x11_atom.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace tolve {

namespace {

// The Motif window manager hints, as every X window manager reads them.
constexpr std::uint32_t hints_functions = 1;
// A window manager heeds the functions and decorations fields only when their flag bits are set,
// hence 1 | 2 = 3 below.
constexpr std::uint32_t hints_decorations = 2;
constexpr std::uint32_t function_move = 4;
constexpr std::uint32_t decoration_border = 2;
constexpr std::uint32_t decoration_title = 8;

}  // namespace

void ask_for_title_bar_without_buttons(QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A widget without a window handle has no native window yet, and winId() below would force one
    // into being.
    if (!x11 || !x11->connection() || !window->windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t motif_hints = x11_atom(connection, "_MOTIF_WM_HINTS");
    if (motif_hints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{hints_functions | hints_decorations, function_move,
                                             decoration_border | decoration_title, 0, 0};
    // Replacing, not appending, keeps the property at five 32-bit items, here 3, 4, 10, 0, 0,
    // however often this runs. The same atom serves as name and type.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif_hints,
                        motif_hints, 32, hints.size(), hints.data());
    xcb_flush(connection);
}

}  // namespace tolve
