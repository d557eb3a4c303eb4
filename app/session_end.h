#pragma once
// SIGTERM, SIGHUP and SIGINT and the desktop session's quit request close the main window
// exactly like its close box, so the marks are written before the program ends.

namespace tolve {

class Windows;

void close_on_session_end(Windows& windows);

}  // namespace tolve
