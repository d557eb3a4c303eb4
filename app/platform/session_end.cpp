// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/session_end.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

namespace tolve {

void end_session(WindowSet& windows)
{
    await_answers(false);
    if (windows.calendar_window_exists() && !windows.state().quitting)
        windows.calendar_window().close();
    // Before the main window is shown, or while the close's own boxes are open.
    windows.begin_close();
}

}  // namespace tolve
