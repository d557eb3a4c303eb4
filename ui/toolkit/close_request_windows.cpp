// SPDX-License-Identifier: GPL-3.0-or-later
#include "close_request.h"

#include <QByteArray>

#include <windows.h>

namespace tolve {

CloseRequestReader close_request_reader()
{
    // What the close box, Alt+F4, the taskbar's Close and taskkill all send.
    return [](const QByteArray& type, void* message) -> WId {
        if (type != "windows_generic_MSG")
            return 0;
        const auto* msg = static_cast<const MSG*>(message);
        return msg->message == WM_CLOSE ? reinterpret_cast<WId>(msg->hwnd) : 0;
    };
}

}  // namespace tolve
