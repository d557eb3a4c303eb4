// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window system's request to close a top-level window, read from the native event that
// carries it, before Qt sees it: WM_DELETE_WINDOW on X11, WM_CLOSE on Windows.

#include <QWindow>

#include <functional>

class QByteArray;

namespace tolve {

// The window a native event asks to close, or 0 when it asks nothing of the kind.
using CloseRequestReader = std::function<WId(const QByteArray& type, void* message)>;

// Empty where Qt's native events carry no such request (an X11 build on another of Qt's
// platforms, such as offscreen).
CloseRequestReader close_request_reader();

}  // namespace tolve
