// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGHUP and SIGINT and the desktop session's quit request close the calendar like
// its close box, so the marks are written before the program ends. Nobody is there to
// answer a box then: every box open is closed unanswered, later ones are not shown, and
// the program ends with status 0. Set up before the first box can show, so that one shown
// at start-up or by a second copy is closed as well.

namespace tolve {

class WindowSet;

void close_on_session_end(WindowSet& windows);

}  // namespace tolve
