#include "app/mark_file_hooks.h"
#include "app/session_end.h"
#include "app/single_copy.h"
#include "app/start_up.h"
#include "core/calendar_state.h"
#include "ui/app_icon.h"
#include "ui/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tolve::tolve_app_icon());
    tolve::CalendarState state;
    tolve::locate_mark_file(state);
    tolve::MarkFile mark_file(tolve::mark_file_places(state));
    // A second copy on the same marks would replace the first one's at its close.
    if (mark_file.claim() == tolve::MarkFileClaim::held_elsewhere) {
        tolve::show_running_copy(mark_file.lock_path(), mark_file.path());
        return 0;
    }
    tolve::Windows windows(state);
    tolve::RunningCopy running_copy(mark_file.lock_path(), windows);
    tolve::close_on_session_end(windows);
    tolve::start_up(state, windows, tolve::mark_file_hooks(mark_file, windows));
    // Should the wheel loop have given up after a failure, the windows go on running on
    // Qt's own dispatch until the main window closes.
    if (!state.quitting)
        app.exec();
    return 0;
}
