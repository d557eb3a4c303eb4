// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/agenda_command.h"
#include "app/calendar_import.h"
#include "app/calendar_wiring.h"
#include "app/command_line.h"
#include "app/display_opening.h"
#include "app/export_ical.h"
#include "app/ical/ical_time_zones.h"
#include "app/import_command.h"
#include "app/mark_file_watch.h"
#include "app/mark_saver.h"
#include "app/platform/font_warm_up.h"
#include "app/platform/session_end.h"
#include "app/platform/single_copy.h"
#include "app/platform/window_system.h"
#include "app/start_up.h"
#include "app/translations.h"
#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "ui/app_icon.h"
#include "ui/blocked_close_box.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/descriptor_reserve.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // Before anything opens a file, so that the reserve holds the lowest numbers.
    tolve::keep_descriptor_reserve();
    // Before libical reads any time zone, which it does once for the whole run.
    tolve::use_time_zones_beside_program();
    {
        // The command line is read without a display: the help, the version, the export, the
        // import and the agenda open no window.
        QCoreApplication command_app(argc, argv);
        const tolve::Translations command_translations;
        const tolve::CommandLine command = tolve::read_command_line(QCoreApplication::arguments());
        if (command.action == tolve::CommandLine::Action::export_ical)
            return tolve::export_ical(command.export_target);
        if (command.action == tolve::CommandLine::Action::import_ical)
            return tolve::import_command(command);
        if (command.action == tolve::CommandLine::Action::agenda)
            return tolve::print_agenda(command.agenda_days);
        if (command.action == tolve::CommandLine::Action::done)
            return command.exit_status;
    }
    // Qt's X11 windows draw through shared memory, whose every segment arrives as a descriptor:
    // out of descriptors, the X library would wait for it for ever, the event loop with it, and
    // no signal could end the program. A window this small draws as fast without it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    tolve::FontWarmUp fonts;
    // Without a display the start ends here, in one line, before the mark file is opened.
    tolve::DisplayOpening opening;
    // X where an X server is there and the user chose no platform: see window_system.h.
    tolve::PlatformArguments qt_arguments(argc, argv);
    QApplication app(qt_arguments.argc(), qt_arguments.argv());
    opening.opened();
    // Before the first window: its controls take their texts as they are made.
    const tolve::Translations translations;
    tolve::CalendarState state;
    tolve::WindowSet windows(state);
    tolve::close_on_session_end(windows);
    const tolve::BlockedCloseBox close_box(windows);
    tolve::MarkFile mark_file(tolve::session_mark_file_places());
    // A second copy on the same marks would replace the first one's at its close.
    if (mark_file.claim() == tolve::MarkFileClaim::held_elsewhere) {
        fonts.wait();
        QApplication::setWindowIcon(tolve::tolve_app_icon());
        tolve::show_running_copy(mark_file.lock_path(), mark_file.path());
        return 0;
    }
    // The main window's own window is made before the application gets its icon: made with an
    // application icon already set, it sends the icon to the X server twice, made first, once.
    windows.calendar_window().winId();
    QApplication::setWindowIcon(tolve::tolve_app_icon());
    const auto saver = tolve::mark_saver(mark_file, windows);
    tolve::CalendarWiring wiring(windows, *saver);
    // A drop of iCalendar files, and a second copy's import, carried out by this calendar.
    tolve::CalendarImport import(windows, *saver);
    tolve::RunningCopy running_copy(mark_file.lock_path(), windows, import.second_copy_handler());
    // Another machine's version, brought by a synced folder, shows while the calendar runs.
    const tolve::MarkFileWatch watch(mark_file, windows, *saver);
    // The first build draws the first text.
    fonts.wait();
    tolve::start_up(state, windows,
                    [&mark_file](tolve::MarkTable& marks) { tolve::load_marks(mark_file, marks); });
    // Should the wheel loop have given up after a failure, the windows go on running on
    // Qt's own dispatch until the main window closes.
    if (!state.quitting)
        app.exec();
    // Every handler has returned: what the close has not written is written now, and the
    // windows go with `windows`.
    wiring.finish();
    return 0;
}
