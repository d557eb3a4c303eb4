// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's close box, clicked while a message box is open. Qt drops a close request
// to a window that a modal box blocks, so the calendar would go on running behind the box
// until someone answered it. Seen here on its way from the window system (the X server, or
// Windows, where taskkill asks so too), such a request closes the main window as at any
// other time: the boxes close as if nobody had answered them (Clear All then clears nothing)
// and the marks are written. On other platforms, and while no box is open, nothing is
// changed.

#include "ui/toolkit/close_request.h"

#include <QAbstractNativeEventFilter>

namespace tolve {

class WindowSet;

class BlockedCloseBox : public QAbstractNativeEventFilter {
public:
    // Watches for the life of this object; the application must exist.
    explicit BlockedCloseBox(WindowSet& windows);
    ~BlockedCloseBox() override;
    BlockedCloseBox(const BlockedCloseBox&) = delete;
    BlockedCloseBox& operator=(const BlockedCloseBox&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    WindowSet& windows_;
    CloseRequestReader read_close_request_;
};

}  // namespace tolve
