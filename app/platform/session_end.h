// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the session closes the calendar like its close box, so the marks are written
// before the program ends: on Linux SIGTERM, SIGHUP and SIGINT and the desktop session's
// quit request, on Windows the end of the user's logon (WM_QUERYENDSESSION, which Qt passes
// on as its commit request). Nobody is there to answer a box then: every box open is closed
// unanswered, later ones are not shown, and the program ends with status 0. Set up before
// the first box can show, so that one shown at start-up or by a second copy is closed as
// well.

namespace tolve {

class WindowSet;

void close_on_session_end(WindowSet& windows);

// What every end of the session runs, from the event loop or from inside the platform's
// message: the boxes go unanswered, the main window closes as by its close box (its close
// writes the marks) and the other windows and boxes close with it.
void end_session(WindowSet& windows);

}  // namespace tolve
