// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace tolve {

void close_on_session_end(WindowSet& windows)
{
    // Qt runs the commit request inside WM_QUERYENDSESSION, so the close's write is done
    // before Windows hears that the session may end. Windows ends the process soon after
    // WM_ENDSESSION, which Qt turns into aboutToQuit; the saver writes there what a handler
    // changed since. A program without a console gets no console events, and taskkill's
    // WM_CLOSE reaches the main window as its close box does.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [&windows](QSessionManager&) { end_session(windows); });
}

}  // namespace tolve
