#include "app/session_end.h"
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
    tolve::Windows windows(state);
    tolve::close_on_session_end(windows);
    tolve::start_up(state, windows, {});
    // Should the wheel loop have given up after a failure, the windows go on running on
    // Qt's own dispatch until the main window closes.
    if (!state.quitting)
        app.exec();
    return 0;
}
